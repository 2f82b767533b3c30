#pragma once

#include <vector>

class MenuLayout;

// A stack of immediate-mode menu pages: one current page and the pages it was opened from.
class MenuStack {
public:
    MenuLayout* activeMenu = nullptr;
    std::vector<MenuLayout*> menuStack;

    // Forgets the pages opened before and makes the page current.
    void SetMenu(MenuLayout* page);
    MenuLayout* GetMenu() const { return activeMenu; }
    void PushMenu(MenuLayout* page);
    // Goes back to the page the current one was opened from; nothing on an empty stack.
    void PopMenu();
};
