#pragma once

#include "adventure/FrameworkAction.h"

namespace adventure {

// An action step with two outcomes: its End evaluates CheckCondition and goes on with the
// true outcome's step (continue by default) or the false outcome's (stop by default).
template <class E>
class FrameworkCheckAction : public FrameworkAction<E> {
public:
    using typename FrameworkAction<E>::ActionEnd;
    using typename FrameworkAction<E>::Actions;
    using typename FrameworkAction<E>::ResultAction;

    FrameworkCheckAction() { this->numSockets = 2; }

    ResultAction resultActionTrue = ResultAction::Continue;
    int skipActionTrue = -1;
    ResultAction resultActionFail = ResultAction::Stop;
    int skipActionFail = -1;

    virtual bool CheckCondition() { return false; }

    ActionEnd End(const Actions& actions) override { return ProcessResult(CheckCondition(), actions); }

    ActionEnd ProcessResult(bool result, const Actions& actions) {
        (void)actions;
        return result ? ActionEnd{resultActionTrue, skipActionTrue}
                      : ActionEnd{resultActionFail, skipActionFail};
    }
};

}  // namespace adventure
