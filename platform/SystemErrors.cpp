#include "platform/SystemErrors.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace {

struct ErrorText {
    int errnum;
    std::string_view text;
};

// clang-format off
constexpr std::array kErrorTexts = {
    ErrorText{ENOSPC,       "de schijf is vol"},
    ErrorText{EDQUOT,       "de schijfruimte van de gebruiker is op"},
    ErrorText{EFBIG,        "de file wordt te groot"},
    ErrorText{EACCES,       "geen toegang"},
    ErrorText{EPERM,        "dat is niet toegestaan"},
    ErrorText{EROFS,        "de schijf mag alleen gelezen worden"},
    ErrorText{ETXTBSY,      "de file is in gebruik als programma"},
    ErrorText{EPIPE,        "er leest niemand meer aan de andere kant"},
    ErrorText{ECONNRESET,   "de verbinding is verbroken"},
    ErrorText{ENXIO,        "er is niemand of niets aan de andere kant"},
    ErrorText{EIO,          "fout bij het lezen of schrijven"},
    ErrorText{ENOENT,       "de file of map bestaat niet"},
    ErrorText{EEXIST,       "de file bestaat al"},
    ErrorText{EISDIR,       "dit is een map"},
    ErrorText{ENOTDIR,      "een deel van het pad is geen map"},
    ErrorText{ELOOP,        "te veel symbolische links na elkaar"},
    ErrorText{ENAMETOOLONG, "de naam is te lang"},
    ErrorText{EMFILE,       "het programma heeft te veel files open"},
    ErrorText{ENFILE,       "het systeem heeft te veel files open"},
    ErrorText{ENOMEM,       "er is te weinig geheugen"},
    ErrorText{EBADF,        "de file is niet open"},
    ErrorText{EAGAIN,       "het kan nu even niet"},
    ErrorText{EINVAL,       "dit kan niet met deze file"},
    ErrorText{ENOTTY,       "dit is geen terminal"},
    ErrorText{ENODEV,       "dit apparaat kan dat niet"},
    ErrorText{EBUSY,        "de file is bezet"},
};
// clang-format on

}  // namespace

std::string systemErrorText(int errnum) {
    for (const ErrorText& error : kErrorTexts) {
        if (error.errnum == errnum)
            return std::string(error.text);
    }
    return "systeemfout " + std::to_string(errnum);
}
