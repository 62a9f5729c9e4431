// The program's words for system errors: Dutch for each error it can meet,
// the number for the rest, never the C library's English.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "platform/SystemErrors.h"

namespace {

TEST(SystemErrors, EachErrorTheProgramMeetsHasDutchWordsOfItsOwn) {
    std::set<std::string> texts;
    for (const int errnum :
         {ENOSPC,  EACCES, EPERM,        EROFS,  EPIPE,  EIO,    ENOENT,     EISDIR,
          ENOTDIR, ELOOP,  ENAMETOOLONG, EDQUOT, EEXIST, ENXIO,  EMFILE,     ENFILE,
          ENOMEM,  EBADF,  ETXTBSY,      EFBIG,  EAGAIN, EINVAL, ECONNRESET, ENOTTY}) {
        const std::string text = systemErrorText(errnum);
        EXPECT_NE(text, std::strerror(errnum)) << errnum;
        EXPECT_EQ(text.find("systeemfout"), std::string::npos) << errnum << ": " << text;
        EXPECT_FALSE(text.empty()) << errnum;
        EXPECT_TRUE(texts.insert(text).second) << errnum << ": said of another error too";
    }
}

TEST(SystemErrors, AnyOtherErrorIsNamedByItsNumber) {
    EXPECT_EQ(systemErrorText(EHOSTUNREACH), "systeemfout " + std::to_string(EHOSTUNREACH));
    EXPECT_EQ(systemErrorText(4242), "systeemfout 4242");
    EXPECT_EQ(systemErrorText(0), "systeemfout 0");
}

}  // namespace
