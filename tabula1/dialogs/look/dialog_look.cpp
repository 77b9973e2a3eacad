#include "tabula1/dialogs/look/dialog_look.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "platform/qtkit/picture_button.h"
#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/ql_font.h"

namespace dialogs {

namespace {

const sundrykit::ModuleInstance kTableModule{QStringLiteral("tabula1")};

}  // namespace

QPixmap TablePicture(int id) {
    return id == 0 ? QPixmap() : Bitmap(kTableModule, id).Load();
}

QLabel* PlainLabel(QWidget* parent, const QString& text, QRect place, Qt::Alignment alignment) {
    QLabel* label = qtkit::PlainLabel(parent, text);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* PlainLabel(QWidget* parent, const std::string& text, QRect place, Qt::Alignment alignment) {
    return PlainLabel(parent, QString::fromStdString(text), place, alignment);
}

void JoinInLine(const std::vector<QWidget*>& pieces, QRect line) {
    std::vector<int> widths;
    int total = 0;
    for (size_t at = 0; at < pieces.size(); ++at) {
        QWidget* piece = pieces[at];
        int width = piece->width();
        const auto* label = qobject_cast<QLabel*>(piece);
        if (label != nullptr) {
            // One pixel more than the text keeps the last letter whole on any face.
            width = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
            if (at + 1 < pieces.size() && !label->text().endsWith(QLatin1Char(' '))) {
                width += label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            }
        }
        widths.push_back(width);
        total += width;
    }
    int x = line.left() + std::max(0, (line.width() - total) / 2);
    for (size_t at = 0; at < pieces.size(); ++at) {
        QWidget* piece = pieces[at];
        if (auto* label = qobject_cast<QLabel*>(piece)) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        const int height = piece->height();
        piece->setGeometry(x, line.top() + (line.height() - height) / 2, widths[at], height);
        x += widths[at];
    }
}

QPixmap Veiled(const QPixmap& picture) {
    QPixmap veiled = picture;
    QPainter painter(&veiled);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(veiled.rect(), QColor(0x17, 0x3c, 0x27, 150));
    return veiled;
}

DialogLook::DialogLook(int background, QWidget* parent, bool popup)
    : QDialog(parent, popup ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Widget),
      background_(kTableModule, background),
      has_background_(background != 0) {
    setFont(TemplateFont().GetFont());
    // Static texts are drawn over the background picture; on its dark cloth they read in light
    // ink.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    setPalette(palette);
    if (has_background_) {
        int width = 0;
        int height = 0;
        background_.GetSize(width, height);
        if (width > 0 && height > 0) {
            resize(width, height);
        }
    }
}

void DialogLook::SetCaption(const std::string& caption, int x, int y) {
    caption_ = caption;
    caption_at_ = QPoint(x, y);
    update();
}

qtkit::PictureButton* DialogLook::AddPictureButton(int id, int normal, int pressed, int x, int y,
                                                   int width, int height) {
    qtkit::ButtonPictures pictures{TablePicture(normal), TablePicture(pressed), {}};
    auto* button = new qtkit::PictureButton(id, QString(), pictures, this);
    const QSize size = width > 0 && height > 0 ? QSize(width, height)
                                               : pictures.up.deviceIndependentSize().toSize();
    button->setGeometry(QRect(QPoint(x, y), size));
    return button;
}

void DialogLook::SetParentWnd(QWidget* table_window, int anchor) {
    if (table_window_) {
        table_window_->window()->removeEventFilter(this);
    }
    table_window_ = table_window;
    anchor_ = anchor;
    placement_ = Placement::Anchor;
    if (table_window_) {
        table_window_->window()->installEventFilter(this);
    }
}

void DialogLook::PlaceBottomRight(int right, int bottom) {
    placement_ = Placement::BottomRight;
    right_ = right;
    bottom_ = bottom;
}

void DialogLook::ShowPlacedOver(QWidget* table_window, int anchor, bool teacher) {
    SetParentWnd(table_window, anchor);
    if (teacher) {
        PlaceBottomRight(20, 1);
    }
    show();
    Place();
    raise();
    // A question the table asks meanwhile stays above the dialog.
    if (QWidget* question = QApplication::activeModalWidget();
        question != nullptr && question != this) {
        question->raise();
    }
}

void DialogLook::Place() {
    switch (placement_) {
        case Placement::Anchor: {
            if (!table_window_) {
                return;
            }
            const QWidget* anchor = table_window_->findChild<QWidget*>(QString::number(anchor_));
            if (anchor == nullptr) {
                return;
            }
            QRect place(anchor->mapTo(table_window_, QPoint(0, 0)), size());
            // An anchor with a size gives the room the dialog keeps inside: a dialog larger than
            // the room comes up or left by as much as it would stick out.
            if (!anchor->size().isEmpty()) {
                const QRect room(place.topLeft(), anchor->size());
                place.moveBottom(std::min(place.bottom(), room.bottom()));
                place.moveRight(std::min(place.right(), room.right()));
            }
            MoveInsideTable(place);
            return;
        }
        case Placement::BottomRight: {
            const QScreen* screen =
                this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            if (screen == nullptr) {
                return;
            }
            const QRect area = screen->geometry();
            const QPoint corner(area.right() + 1 - width() - right_,
                                area.bottom() + 1 - height() - bottom_);
            if (table_window_) {
                MoveInsideTable(QRect(table_window_->mapFromGlobal(corner), size()));
                return;
            }
            move(corner);
            return;
        }
        case Placement::Opener:
            return;
    }
}

void DialogLook::MoveInsideTable(QRect place) {
    const QRect table = table_window_->rect();
    place.moveRight(std::min(place.right(), table.right()));
    place.moveBottom(std::min(place.bottom(), table.bottom()));
    place.moveLeft(std::max(place.left(), table.left()));
    place.moveTop(std::max(place.top(), table.top()));
    const QPoint corner = table_window_->mapToGlobal(place.topLeft());
    move(isWindow() ? corner : parentWidget()->mapFromGlobal(corner));
}

void DialogLook::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (has_background_) {
        background_.Draw(painter, 0, 0);
    }
    if (!caption_.empty()) {
        QFont font(QStringLiteral("Verdona"));
        font.setPixelSize(14);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QFontMetrics metrics(font);
        painter.drawText(caption_at_ + QPoint(0, metrics.ascent()),
                         QString::fromStdString(caption_));
    }
}

void DialogLook::showEvent(QShowEvent* event) {
    Place();
    // The template's boxes keep their labels' light ink and their texts' room on any style.
    qtkit::UseTemplateStyle(*this);
    QDialog::showEvent(event);
}

bool DialogLook::eventFilter(QObject* watched, QEvent* event) {
    if (table_window_ && watched == table_window_->window() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) {
        Place();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dialogs
