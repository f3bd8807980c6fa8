// Test entry point. It takes the C library's locale from the environment, as
// the Qt program does at start-up, so that the run under a comma locale proves
// that no text we write or read depends on it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    if (std::getenv("ZERUDI_EXPECT_COMMA_LOCALE")) {
        const char* point = std::localeconv()->decimal_point;
        if (std::strcmp(point, ",") != 0) {
            std::cerr << "the comma locale is not installed (decimal point \"" << point
                      << "\"); run ./test.sh, which generates de_DE.UTF-8\n";
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
