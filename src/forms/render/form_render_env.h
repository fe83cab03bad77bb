#pragma once

// What every renderer of a dynamic form is given: the page's form state
// holder, read at each action and never watched (a renderer keeps no
// answer), and the pickers that turn a tap into a stored file key.

#include "forms/state/form_state_holder.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace vantel {

namespace state {
class Scope;
}

struct FormRenderEnv {
    // The holder the page's provider names now; null while none is there.
    std::function<FormStateHolder*()> holder;
    // Any one file, uploaded: its stored key, or nothing (cancelled, failed).
    std::function<QCoro::Task<std::optional<QString>>(QWidget*)> pickFile;
    // An image cropped at width / height `ratio`, uploaded: its key, or nothing.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, double ratio)> pickCropImage;
    // Opens the undertaking text of a section (title, text); none: no "view" button.
    std::function<void(QWidget*, const QString& title, const QString& undertaking)> openUndertaking;

    FormStateHolder* current() const { return holder ? holder() : nullptr; }
};

// The environment of a page: pickers through SystemFilePicker on `scope`.
FormRenderEnv formRenderEnv(state::Scope& scope, std::function<FormStateHolder*()> holder);

// "(" + the translation of "optional" + ")", beside the label of a field
// that is not required.
QString optionalMark();

}  // namespace vantel
