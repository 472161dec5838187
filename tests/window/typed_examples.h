// Small problems typed into a window's grids.
#pragma once

#include "form_driver.h"

namespace pivora {

// Maximise 3 x1 + 5 x2 subject to x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18:
// 36 at x1 = 2, x2 = 6.
inline void EnterWorkedExample(FormDriver& driver)
{
    driver.step(driver.NCons(), 1);
    const char* rows[3][4] = {{"1", "0", "<=", "4"}, {"0", "2", "<=", "12"}, {"3", "2", "<=", "18"}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            driver.NB()->setCell(j + 1, i + 1, QString::fromLatin1(rows[i][j]));
    }
    driver.ZF()->setCell(1, 1, "3");
    driver.ZF()->setCell(2, 1, "5");
}

// Maximise x1 subject to -x1 + x2 <= 1, x2 <= 1: unbounded.
inline void EnterUnboundedExample(FormDriver& driver)
{
    driver.NB()->setCell(1, 1, "-1");
    driver.NB()->setCell(2, 1, "1");
    driver.NB()->setCell(4, 1, "1");
    driver.NB()->setCell(2, 2, "1");
    driver.NB()->setCell(4, 2, "1");
    driver.ZF()->setCell(1, 1, "1");
}

} // namespace pivora
