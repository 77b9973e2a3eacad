/*
 * Keeps the window's pictures, card faces, button looks, fonts and text extents in caches that
 * fill on first use. Each picture is reached by id through BitmapOf, which makes a Bitmap of the
 * table module once and keeps it. Labels and picture buttons get their pictures through SetPicture
 * and SetCardPicture. Invalidate queues areas for update, and paintEvent empties that queue, draws
 * the background, then every item's picture and contract layers, and then every item's text. On
 * the first show, LoadFonts is posted once to fill the font cache.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "cardnumbers/card_number.h"
#include "platform/qtkit/label_picture.h"
#include "sundrykit/ql_font.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/table_window_shared.h"
#include "tabula1/window/window_layout.h"

// The pictures and the painting: the art by id, the card faces and the buttons' looks, the felt
// with the table's paint items, and the fonts and extents of their texts.

namespace window {

namespace {

// The module every Bitmap made here is loaded from.
const sundrykit::ModuleInstance kTableModule{QStringLiteral("tabula1")};

}  // namespace

// A Bitmap is made on the first ask for its id and kept for every later one.
Bitmap& TableWindow::BitmapOf(int id) {
    auto found = bitmaps_.find(id);
    if (found == bitmaps_.end()) {
        found = bitmaps_.emplace(id, Bitmap(kTableModule, id)).first;
    }
    return found->second;
}

// Id 0 means no picture: a null pixmap is returned without making a Bitmap.
QPixmap TableWindow::Picture(int id) {
    return id == 0 ? QPixmap() : BitmapOf(id).Load();
}

// Looks are built once per pair of button id and picture. The pressed look repeats the normal one.
// The off look comes only from a table entry for this id with a nonzero off, and a later matching
// entry replaces an earlier one.
const qtkit::ButtonPictures& TableWindow::ButtonLooks(int id, int picture) {
    const auto [found, added] = button_looks_.try_emplace({id, picture});
    if (added) {
        qtkit::ButtonPictures& looks = found->second;
        looks.up = Picture(picture);
        looks.down = looks.up;
        for (const window::ButtonPictures& entry : window::ButtonPictureTable()) {
            if (entry.id == id && entry.off != 0) {
                looks.off = Picture(entry.off);
            }
        }
    }
    return found->second;
}

// Every value that is not a card shares slot 0, which is never filled. The sheet holds 13 columns
// by 4 rows: in a 1053 by 392 sheet a face is 81 by 98, and control card 27 sits in column 1, row
// 2, at (81, 196).
const QPixmap& TableWindow::CardFace(int card) {
    const bool valid = engine::IsCardValue(card);
    QPixmap& face = card_faces_[valid ? card : 0];
    if (valid && face.isNull()) {
        const QPixmap sheet = BitmapOf(window::kCardFaces).Load();
        const int width = sheet.width() / 13;
        const int height = sheet.height() / 4;
        const int control_card = engine::ControlCardOfValue(card);
        face = sheet.copy((control_card % 13) * width, (control_card / 13) * height, width, height);
    }
    return face;
}

void TableWindow::SetPicture(int id, int picture) {
    if (const auto found = picture_buttons_.find(id); found != picture_buttons_.end()) {
        // The looks are built only when the button asks for them.
        found->second->SetLook(picture, [this, id, picture] { return ButtonLooks(id, picture); });
    } else if (auto* label = qobject_cast<QLabel*>(Find(id))) {
        // Forgetting the label's card makes a later SetCardPicture treat it as new.
        place_cards_.erase(id);
        qtkit::ShowPicture(*label, Picture(picture));
    }
}

void TableWindow::SetCardPicture(int id, int card) {
    auto* label = qobject_cast<QLabel*>(Find(id));
    if (label == nullptr) {
        return;
    }
    const QPixmap& face = CardFace(card);
    const int shown = face.isNull() ? 0 : card;
    // place_cards_ holds the card each label shows, with 0 for a blank. A known label is redrawn
    // only when that card changes, so repeating the same card does nothing.
    if (const auto [known, added] = place_cards_.try_emplace(id, shown); !added) {
        if (known->second != shown) {
            known->second = shown;
            label->setPixmap(face);
        }
        return;
    }
    // On a label's first card, a blank label needs no blank picture.
    if (face.isNull() && label->pixmap().isNull() && label->text().isEmpty()) {
        // Already blank.
        return;
    }
    qtkit::ShowPicture(*label, face);
}

void TableWindow::PictureSize(int picture, int& width, int& height) {
    BitmapOf(picture).GetSize(width, height);
}

void TableWindow::ControlOrigin(int id, int& x, int& y) {
    // Stays at 0, 0 when the id is neither a widget nor a listed control.
    x = y = 0;
    if (const QWidget* widget = Find(id)) {
        const QPoint corner = widget->mapTo(this, QPoint(0, 0));
        x = corner.x();
        y = corner.y();
        return;
    }
    for (const window::Control& control : window::Controls()) {
        if (control.id == id) {
            // A hosted place left empty keeps its position.
            x = control.rect.x();
            y = control.rect.y();
            return;
        }
    }
}

void TableWindow::TextExtent(const std::string& text, int height, int weight, int& width,
                             int& text_height) {
    // The key is height, weight and text. At kTextExtentsKept entries the whole cache is dropped
    // rather than one entry. The height is the font's line height, not the height of the text's
    // ink.
    auto key = std::make_tuple(height, weight, text);
    auto found = text_extents_.find(key);
    if (found == text_extents_.end()) {
        if (text_extents_.size() >= kTextExtentsKept) {
            text_extents_.clear();
        }
        const QFontMetrics metrics(PaintFont(false, height, weight));
        found = text_extents_
                    .emplace(std::move(key),
                             QSize(metrics.horizontalAdvance(FromUtf8(text)), metrics.height()))
                    .first;
    }
    width = found->second.width();
    text_height = found->second.height();
}

void TableWindow::Invalidate(int x, int y, int width, int height) {
    const QRect area(x, y, width, height);
    // An area inside a pending one is already covered by that one's update.
    if (area.isEmpty() ||
        std::any_of(pending_areas_.begin(), pending_areas_.end(),
                    [&area](const QRect& pending) { return pending.contains(area); })) {
        return;
    }
    if (pending_areas_.size() >= kPendingAreasKept) {
        // A window that is not painted (minimized) keeps no list without end.
        pending_areas_.clear();
    }
    pending_areas_.push_back(area);
    update(area);
}

void TableWindow::paintEvent(QPaintEvent*) {
    // Each paint covers what was queued, so the queue starts again.
    pending_areas_.clear();
    QPainter painter(this);
    BitmapOf(options_.background ? options_.background() : window::kBridgeBackground)
        .Draw(painter, 0, 0);
    OnPaintItems* items = options_.paint_items ? options_.paint_items() : nullptr;
    if (items == nullptr) {
        return;
    }
    // A copy taken under the list's lock: painting never holds it while drawing.
    const std::vector<OnPaintItemData> shown = items->Items();
    const table::ContractPicture* contract = options_.contract ? options_.contract() : nullptr;
    for (const OnPaintItemData& item : shown) {
        if (item.picture == 0) {
            continue;
        }
        BitmapOf(item.picture).Draw(painter, item.x, item.y);
        // A contract's layers are drawn over its canvas at the item's y, each shifted right by its
        // own x.
        if (item.picture == table::ContractPicture::kCanvas && contract != nullptr) {
            for (const table::ContractPicture::Layer& layer : contract->layers()) {
                BitmapOf(layer.picture).Draw(painter, item.x + layer.x, item.y);
            }
        }
    }
    // Texts come in a second pass so no later item's picture covers them.
    for (const OnPaintItemData& item : shown) {
        if (item.text.empty()) {
            continue;
        }
        const QFont& font = PaintFont(item.card_font != 0, item.height, item.weight);
        painter.setFont(font);
        painter.setPen(item.white_text != 0 ? QColor(Qt::white) : kFeltText);
        const QPoint at =
            item.offset ? QPoint(item.x + item.dx, item.y + item.dy) : QPoint(item.x, item.y);
        const QFontMetrics metrics(font);
        // drawText places the baseline, so adding the ascent makes the item's point the top of the
        // text.
        painter.drawText(at + QPoint(0, metrics.ascent()), FromUtf8(item.text));
    }
}

const QFont& TableWindow::PaintFont(bool card, int height, int weight) {
    // Fonts are kept per card flag, height and weight, so the returned reference stays valid for
    // later calls.
    const auto [found, added] = paint_fonts_.try_emplace({card, height, weight});
    if (added) {
        found->second =
            card ? CardFont(height, weight).GetFont() : TextFont(height, weight).GetFont();
    }
    return found->second;
}

void TableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // fonts_loaded_ keeps this to the first show.
    if (!fonts_loaded_) {
        fonts_loaded_ = true;
        // Posted, it comes before any message that arrives once the window is shown.
        QMetaObject::invokeMethod(this, &TableWindow::LoadFonts, Qt::QueuedConnection);
    }
}

void TableWindow::LoadFonts() {
    QString ascii;
    for (char printable = ' '; printable <= '~'; ++printable) {
        ascii += QLatin1Char(printable);
    }
    // Measuring printable ASCII with each configured text font fills paint_fonts_ before painting
    // needs it. The widths themselves are thrown away.
    for (const auto& [height, weight] : options_.text_fonts) {
        QFontMetrics(PaintFont(false, height, weight)).horizontalAdvance(ascii);
    }
}

}  // namespace window
