#pragma once
// Which page Next and Back lead to, and the button states: plain rules the window calls.

namespace inst {

enum WizardPage {
    kWelcomePage,
    kAgreementPage,
    kReadmePage,
    kFolderPage,
    kReadyPage,
    kProgressPage,
    kResultPage
};

// The page one step in direction (+1 or -1) from page, empty agreement and readme pages
// skipped, kept within the welcome and progress pages.
int steppedPage(int page, int direction, bool agreementEmpty, bool readmeEmpty);

bool backEnabled(int page);
bool nextEnabled(int page, bool agreementAccepted);

}  // namespace inst
