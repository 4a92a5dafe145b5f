/*
 * Fails any test whose game met a broken asset, checking as the test is torn down and quoting the
 * log.
 */
#include "Support/GameTest.h"

namespace testing_support {

GameTest::~GameTest() {
    if (!hasMetBrokenAsset()) return;

    std::string complaints;
    for (const std::string& line : log.lines()) {
        if (line.starts_with("Cannot load")) complaints += '\n' + line;
    }
    ADD_FAILURE() << "The game met a missing or broken asset:" << complaints;
}

}  // namespace testing_support
