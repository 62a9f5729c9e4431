/*
 * Turns an errno value into a message for the player by searching a compile-time table that pairs
 * error numbers with Dutch texts. The table holds the catalogued source texts, and translated() is
 * applied only when a message is asked for. A number without an entry falls through to a general
 * text that carries the number itself.
 */
#include "platform/SystemErrors.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/Language.h"

namespace {

struct ErrorText {
    // The search key. The first entry with a matching number wins, so a second entry for the same
    // value would never be reached; on Linux, EWOULDBLOCK equals EAGAIN and needs no row of its
    // own.
    int errnum;
    // A view that owns nothing: because the table is constexpr, the characters must have static
    // storage.
    std::string_view text;
};

// clang-format off
constexpr std::array kErrorTexts = {
    ErrorText{ENOSPC,       catalogued(named("diskFull", "de schijf is vol"))},
    ErrorText{EDQUOT,       catalogued(named("quotaExceeded", "de schijfruimte van de gebruiker is op"))},
    ErrorText{EFBIG,        catalogued(named("fileTooBig", "de file wordt te groot"))},
    ErrorText{EACCES,       catalogued(named("accessDenied", "geen toegang"))},
    ErrorText{EPERM,        catalogued(named("notPermitted", "dat is niet toegestaan"))},
    ErrorText{EROFS,        catalogued(named("readOnly", "de schijf mag alleen gelezen worden"))},
    ErrorText{ETXTBSY,      catalogued(named("textFileBusy", "de file is in gebruik als programma"))},
    ErrorText{EPIPE,        catalogued(named("brokenPipe", "er leest niemand meer aan de andere kant"))},
    ErrorText{ECONNRESET,   catalogued(named("connectionReset", "de verbinding is verbroken"))},
    ErrorText{ENXIO,        catalogued(named("noReader", "er is niemand of niets aan de andere kant"))},
    ErrorText{EIO,          catalogued(named("ioError", "fout bij het lezen of schrijven"))},
    ErrorText{ENOENT,       catalogued(named("noSuchFile", "de file of map bestaat niet"))},
    ErrorText{EEXIST,       catalogued(named("fileExists", "de file bestaat al"))},
    ErrorText{EISDIR,       catalogued(named("isADirectory", "dit is een map"))},
    ErrorText{ENOTDIR,      catalogued(named("notADirectory", "een deel van het pad is geen map"))},
    ErrorText{ELOOP,        catalogued(named("tooManyLinks", "te veel symbolische links na elkaar"))},
    ErrorText{ENAMETOOLONG, catalogued(named("nameTooLong", "de naam is te lang"))},
    ErrorText{EMFILE,       catalogued(named("tooManyOpenFiles", "het programma heeft te veel files open"))},
    ErrorText{ENFILE,       catalogued(named("tooManyOpenFilesInSystem", "het systeem heeft te veel files open"))},
    ErrorText{ENOMEM,       catalogued(named("outOfMemory", "er is te weinig geheugen"))},
    ErrorText{EBADF,        catalogued(named("badFile", "de file is niet open"))},
    ErrorText{EAGAIN,       catalogued(named("tryAgain", "het kan nu even niet"))},
    ErrorText{EINVAL,       catalogued(named("notSupported", "dit kan niet met deze file"))},
    ErrorText{ENOTTY,       catalogued(named("notATerminal", "dit is geen terminal"))},
    ErrorText{ENODEV,       catalogued(named("noSuchDevice", "dit apparaat kan dat niet"))},
    ErrorText{EBUSY,        catalogued(named("fileBusy", "de file is bezet"))},
};
// clang-format on

}  // namespace

// The number comes in as an argument and errno is not read here, so the caller must save errno
// before other calls can change it.
std::string systemErrorText(int errnum) {
    for (const ErrorText& error : kErrorTexts) {
        if (error.errnum == errnum)
            return std::string(translated(error.text));
    }
    // Zero has no entry either, so systemErrorText(0) also ends here, with "0" filled in for {1}.
    return filled(translated(named("systemError", "systeemfout {1}")), {std::to_string(errnum)});
}
