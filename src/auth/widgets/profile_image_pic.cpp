#include "auth/widgets/profile_image_pic.h"

#include "auth/dialogs/validate_otp.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/file_pick.h"
#include "core/net/upload_service.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {
class Tile : public QWidget {
public:
    Tile(QWidget* content, std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("pictureTile"));
        setCursor(Qt::PointingHandCursor);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(content);
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};
}  // namespace

ProfileImagePicWidget::ProfileImagePicWidget(const QString& label, std::shared_ptr<PictureKeyHolder> holder, QWidget* parent)
    : QWidget(parent), m_holder(std::move(holder))
{
    setObjectName(QStringLiteral("ProfileImagePicWidget"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* text = new ui::StyledLabel(label + QStringLiteral("(") + tx("optional") + QStringLiteral(")"),
                                     ui::TextStyle::title, ui::role::onSurface());
    text->setWordWrap(true);
    row->addWidget(text, 1);
    m_tileHost = new QWidget;
    auto* host = new QVBoxLayout(m_tileHost);
    host->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_tileHost, 0, Qt::AlignRight);
    m_listener = m_holder->addListener([this] { showTile(); });
    showTile();
}

ProfileImagePicWidget::~ProfileImagePicWidget() { m_holder->removeListener(m_listener); }

void ProfileImagePicWidget::showTile()
{
    if (m_tile)
        delete m_tile.data();
    const int side = int(std::lround(ScreenAdapter::w(80)));
    const std::optional<QString>& key = m_holder->state();
    QWidget* content = nullptr;
    if (key && !key->isEmpty()) {
        content = ui::MyImage::rectangeImage(*key, 80, 80);
    } else {
        auto* picture = new QLabel;
        picture->setPixmap(ui::svgIcon(QStringLiteral("assets/svg/profile_square.svg"), QSize(side, side)));
        content = picture;
    }
    content->setFixedSize(side, side);
    QPointer<ProfileImagePicWidget> self(this);
    m_tile = new Tile(content, [self] {
        if (self)
            detach(self->pick(), "pick picture");
    });
    m_tileHost->layout()->addWidget(m_tile);
}

QCoro::Task<> ProfileImagePicWidget::pick()
{
    QPointer<ProfileImagePicWidget> self(this);
    std::shared_ptr<PictureKeyHolder> holder = m_holder;
    state::Scope* scope = scopeOf(this);
    std::shared_ptr<AbCore> uploads = scope ? scope->read(serviceCoreProvider) : nullptr;
    PickFilesSystem picker;
    const std::optional<PickedFile> file = co_await picker.pickImageFile();
    if (!file)
        co_return;  // a cancelled pick keeps the picture there was
    const QString stored = file->bytes && uploads ? co_await uploads->uploadFileToAws(file->name, *file->bytes) : QString();
    if (stored.isEmpty()) {
        // The picture there was stays; the user learns that this one did not go up.
        if (self)
            ui::successToast(self, tx("sww"), ui::AppColor::error);
        co_return;
    }
    holder->setState(stored);
}

}  // namespace vantel::auth
