#pragma once

// The optional profile picture of a sign-up form: the label on the left, an
// 80 × 80 tile on the right; a click picks and uploads a picture and keeps
// its stored key in the caller's holder (none when cancelled or failed).

#include "core/state/notifier.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace vantel::auth {

using PictureKeyHolder = state::StateNotifier<std::optional<QString>>;

class ProfileImagePicWidget : public QWidget {
    Q_OBJECT
public:
    ProfileImagePicWidget(const QString& label, std::shared_ptr<PictureKeyHolder> holder, QWidget* parent = nullptr);
    ~ProfileImagePicWidget() override;
    // What a click on the tile does.
    QCoro::Task<> pick();

private:
    void showTile();
    std::shared_ptr<PictureKeyHolder> m_holder;
    int m_listener = 0;
    QWidget* m_tileHost = nullptr;
    QPointer<QWidget> m_tile;
};

}  // namespace vantel::auth
