#pragma once

#include <utility>

#include "adventure/Ep.h"

// Runs a generic lambda `[]<class E>() {...}` on the framework copy of an episode (1 to 4), given as a
// number at run time; any other number runs nothing and answers the fallback.
class EpisodeCopyDispatch {
public:
    template <class F>
    static void Visit(int episode, F&& f) {
        switch (episode) {
            case 1:
                f.template operator()<adventure::Ep<1>>();
                break;
            case 2:
                f.template operator()<adventure::Ep<2>>();
                break;
            case 3:
                f.template operator()<adventure::Ep<3>>();
                break;
            case 4:
                f.template operator()<adventure::Ep<4>>();
                break;
            default:
                break;
        }
    }

    template <class R, class F>
    static R Ask(int episode, R fallback, F&& f) {
        switch (episode) {
            case 1:
                return f.template operator()<adventure::Ep<1>>();
            case 2:
                return f.template operator()<adventure::Ep<2>>();
            case 3:
                return f.template operator()<adventure::Ep<3>>();
            case 4:
                return f.template operator()<adventure::Ep<4>>();
            default:
                return fallback;
        }
    }
};
