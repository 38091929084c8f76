// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every event binding of the forms goes through guarded(): the handler itself
// catches nothing; whatever escapes it is reported by the application object
// here, before it could reach Qt's code (which must not be unwound), and the
// dispatch then returns normally. What the handler returns is dropped.

#include "qt/app/application.h"

template <class Object, class Form, class Result> auto guarded(Object *object, Result (Form::*handler)())
{
    return [object, handler] {
        try {
            (object->*handler)();
        } catch (...) {
            Application::reportCurrentException();
        }
    };
}
