/*
 * steppedPage keeps stepping past empty pages, then clamps, so Back from welcome stays at welcome
 * and stepping never reaches the result page.
 */
#include "installer/wizard/wizard_navigation.h"

#include <algorithm>

namespace inst {

int steppedPage(int page, int direction, bool agreementEmpty, bool readmeEmpty) {
    int n = page;
    do {
        n += direction;
    } while ((n == kAgreementPage && agreementEmpty) || (n == kReadmePage && readmeEmpty));
    return std::clamp(n, int(kWelcomePage), int(kProgressPage));
}

bool backEnabled(int page) { return page != kWelcomePage && page <= kReadyPage; }

bool nextEnabled(int page, bool agreementAccepted) {
    return page != kProgressPage && (page != kAgreementPage || agreementAccepted);
}

}  // namespace inst
