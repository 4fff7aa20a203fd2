#pragma once
#include "rtError.h"
#include "rtMsgBox.h"

#include <QString>
#include <exception>
#include <utility>

// How an operation traps the error of one of its steps: the error's description in a
// box under the operation's title, then the operation goes on with what the step leaves.
namespace rt {

// Runs `step`; when it throws, shows the box and returns `onError` instead, marking
// `failed` when given.
template <class T, class F>
T trap(const QString& title, T onError, F&& step, int style = vbInformation, bool* failed = nullptr)
{
    try {
        return std::forward<F>(step)();
    } catch (const Error& e) {
        MsgBox(e.description(), style, title);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), style, title);
    }
    if (failed)
        *failed = true;
    return onError;
}

// The same for a step without result: True when it ran to its end.
template <class F>
bool trapStep(const QString& title, F&& step, int style = vbInformation)
{
    return trap(title, false, [&] {
        std::forward<F>(step)();
        return true;
    }, style);
}

}  // namespace rt
