#include "platform/SystemErrors.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/Language.h"

namespace {

struct ErrorText {
    int errnum;
    std::string_view text;
};

// clang-format off
constexpr std::array kErrorTexts = {
    ErrorText{ENOSPC,       catalogued("de schijf is vol")},
    ErrorText{EDQUOT,       catalogued("de schijfruimte van de gebruiker is op")},
    ErrorText{EFBIG,        catalogued("de file wordt te groot")},
    ErrorText{EACCES,       catalogued("geen toegang")},
    ErrorText{EPERM,        catalogued("dat is niet toegestaan")},
    ErrorText{EROFS,        catalogued("de schijf mag alleen gelezen worden")},
    ErrorText{ETXTBSY,      catalogued("de file is in gebruik als programma")},
    ErrorText{EPIPE,        catalogued("er leest niemand meer aan de andere kant")},
    ErrorText{ECONNRESET,   catalogued("de verbinding is verbroken")},
    ErrorText{ENXIO,        catalogued("er is niemand of niets aan de andere kant")},
    ErrorText{EIO,          catalogued("fout bij het lezen of schrijven")},
    ErrorText{ENOENT,       catalogued("de file of map bestaat niet")},
    ErrorText{EEXIST,       catalogued("de file bestaat al")},
    ErrorText{EISDIR,       catalogued("dit is een map")},
    ErrorText{ENOTDIR,      catalogued("een deel van het pad is geen map")},
    ErrorText{ELOOP,        catalogued("te veel symbolische links na elkaar")},
    ErrorText{ENAMETOOLONG, catalogued("de naam is te lang")},
    ErrorText{EMFILE,       catalogued("het programma heeft te veel files open")},
    ErrorText{ENFILE,       catalogued("het systeem heeft te veel files open")},
    ErrorText{ENOMEM,       catalogued("er is te weinig geheugen")},
    ErrorText{EBADF,        catalogued("de file is niet open")},
    ErrorText{EAGAIN,       catalogued("het kan nu even niet")},
    ErrorText{EINVAL,       catalogued("dit kan niet met deze file")},
    ErrorText{ENOTTY,       catalogued("dit is geen terminal")},
    ErrorText{ENODEV,       catalogued("dit apparaat kan dat niet")},
    ErrorText{EBUSY,        catalogued("de file is bezet")},
};
// clang-format on

}  // namespace

std::string systemErrorText(int errnum) {
    for (const ErrorText& error : kErrorTexts) {
        if (error.errnum == errnum)
            return std::string(translated(error.text));
    }
    return std::string(translated("systeemfout ")) + std::to_string(errnum);
}
