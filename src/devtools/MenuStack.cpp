/*
 * Keeps the current page outside the vector, which holds just the pages to go back to.
 */
#include "devtools/MenuStack.h"

void MenuStack::SetMenu(MenuLayout* page) {
    menuStack.clear();
    activeMenu = page;
}

void MenuStack::PushMenu(MenuLayout* page) {
    // With no page current this saves a null, and the matching PopMenu then leaves no page current
    // again.
    menuStack.push_back(activeMenu);
    activeMenu = page;
}

void MenuStack::PopMenu() {
    if (menuStack.empty()) {
        return;
    }
    activeMenu = menuStack.back();
    menuStack.pop_back();
}
