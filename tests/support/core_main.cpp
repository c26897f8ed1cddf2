#include <clocale>
#include <gtest/gtest.h>

// Core tests run under the locale their environment names, as the program does (Qt sets
// it when the program starts), so that a run under a Turkish locale tests what a student
// with a Turkish system runs.
int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
