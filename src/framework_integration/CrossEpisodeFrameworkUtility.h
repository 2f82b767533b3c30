#pragma once

// The one way global code reaches the adventure framework copy of the running episode without knowing
// which one it is.
class CrossEpisodeFrameworkUtility {
public:
    // The first copy (1 to 4) with player menus answers whether a pause menu is on; false without one.
    static bool ArePauseMenusOn();
};
