#include "tabula1/conventioncard/card_page_widget.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/bytes/utf8_text.h"
#include "platform/qtkit/limited_input.h"
#include "tabula1/conventioncard/card_look.h"
#include "tabula1/conventioncard/card_page.h"
#include "tabula1/conventioncard/card_units.h"
#include "tabula1/conventioncard/page_screen.h"

namespace conventioncard {

namespace {

// A static text that reports clicks, as the leads grid's cards and marks do.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString& text, std::function<void()> clicked)
        : QLabel(text), clicked_(std::move(clicked)) {
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            clicked_();
        }
    }

  private:
    std::function<void()> clicked_;
};

// A value as its box shows it: a line break (CR LF, or CR CR LF as a note read from a card file
// holds it) as one '\n', a CR alone as nothing.
QString ShownValue(const std::string& value) {
    QString text = QString::fromStdString(value);
    text.replace("\r\n", "\n");
    text.remove('\r');
    return text;
}

// The index in `value` after its first `shown` characters as its box shows them.
size_t ValueIndex(std::string_view value, size_t shown) {
    size_t at = 0;
    while (at < value.size() && shown > 0) {
        const size_t past = std::min(value.find_first_not_of('\r', at), value.size());
        if (past == at) {
            bytes::DecodeCharacter(value, at);
            --shown;
        } else if (past < value.size() && value[past] == '\n') {
            at = past + 1;
            --shown;
        } else {
            at = past;
        }
    }
    return at;
}

size_t ShownCharacters(const QString& text) {
    return bytes::CharacterCount(text.toStdString());
}

// An edit of a box goes to the card, in place of the part of the value the box showed there, so
// what the edit left alone stays as the card held it; the box keeps what the card kept.
qtkit::KeepRule EditRule(CardPage& page, int control) {
    return [&page, control](const qtkit::TextEdit& edit) -> std::optional<QString> {
        const std::string& value = page.Text(control);
        const size_t before = ShownCharacters(edit.before);
        const size_t from = ValueIndex(value, before);
        const size_t to = ValueIndex(value, before + ShownCharacters(edit.removed));
        QString inserted = edit.inserted;
        inserted.replace("\r\n", "\n");
        inserted.replace("\n", "\r\n");
        const std::optional<std::string> kept =
            page.Edit(control, from, to, inserted.toStdString());
        if (!kept) {
            return std::nullopt;
        }
        return ShownValue(*kept);
    };
}

}  // namespace

CardPageWidget::CardPageWidget(CardPage& page, const PageScreen& screen, CardBoxStyle& box_style,
                               QWidget* parent)
    : QWidget(parent), page_(page), screen_(screen), box_style_(box_style) {
    for (const ScreenFrame& frame : screen.frames) {
        Frame made{&frame, nullptr, nullptr};
        if (frame.boxed) {
            made.box = new CardFrame(QString::fromStdString(frame.caption), this);
            made.inside = made.box->Inside();
        } else {
            made.inside = new QWidget(this);
        }
        if (!frame.rows.empty()) {
            FillFrame(*made.inside, frame);
        }
        frames_.push_back(made);
    }
    Place(CardUnits());
    Refresh();
}

QSizeF CardPageWidget::Stretch() const {
    QSizeF stretch(1.0, 1.0);
    for (const Frame& made : frames_) {
        QSize needed;
        if (made.inside->layout() != nullptr) {
            // A pixel more, for the rounding of the frame's edges.
            needed = made.inside->layout()->minimumSize() + QSize(1, 1);
            if (made.box != nullptr) {
                needed = needed.grownBy(made.box->Margins());
            }
        }
        if (made.box != nullptr && !made.box->title().isEmpty()) {
            needed.setWidth(std::max(needed.width(), made.box->CaptionWidth()));
        }
        const QSize given = CardUnits().Rect(made.frame->place).size();
        stretch.setWidth(
            std::max(stretch.width(), static_cast<double>(needed.width()) / given.width()));
        stretch.setHeight(
            std::max(stretch.height(), static_cast<double>(needed.height()) / given.height()));
    }
    return stretch;
}

void CardPageWidget::Place(const CardUnits& units) {
    setFixedSize(units.Size(screen_.width, screen_.height));
    for (const Frame& made : frames_) {
        const QRect place = units.Rect(made.frame->place);
        if (made.box != nullptr) {
            made.box->Place(place);
        } else {
            made.inside->setGeometry(place);
        }
    }
}

void CardPageWidget::FillFrame(QWidget& inside, const ScreenFrame& frame) {
    const auto card = [](const ScreenCell& cell) { return cell.kind == CellKind::Card; };
    const std::vector<ScreenCell>& first = frame.rows.front();
    if (frame.rows.size() == 1 && std::all_of(first.begin(), first.end(), card)) {
        // A holding of the leads grid: its cards side by side, each over its mark.
        for (size_t i = 0; i < first.size(); ++i) {
            PlaceLeadCard(inside, first[i].control, first[i].text,
                          CardUnits().X(kCardSize * static_cast<int>(i)));
        }
        return;
    }
    // What follows a row's last stretch stands in columns at the frame's right edge, counted from
    // the right, so column captions stand over their buttons; the rest of the row fills the left.
    const auto right_of = [](const std::vector<ScreenCell>& cells) {
        const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const ScreenCell& cell) {
            return cell.kind == CellKind::Stretch;
        });
        return static_cast<int>(last - cells.rbegin());
    };
    int columns = 0;
    for (const std::vector<ScreenCell>& cells : frame.rows) {
        if (right_of(cells) < static_cast<int>(cells.size())) {
            columns = std::max(columns, right_of(cells));
        }
    }
    auto* rows = new QGridLayout(&inside);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(2);
    rows->setVerticalSpacing(0);
    rows->setColumnStretch(0, 1);
    bool has_note = false;
    int at = 0;
    for (const std::vector<ScreenCell>& cells : frame.rows) {
        const int size = static_cast<int>(cells.size());
        const int right = right_of(cells) < size ? right_of(cells) : 0;
        auto* left = new QHBoxLayout;
        left->setSpacing(1);
        for (int i = 0; i < size - right; ++i) {
            const ScreenCell& cell = cells[i];
            if (cell.kind == CellKind::Stretch) {
                left->addStretch(1);
            } else {
                left->addWidget(MakeCell(cell));
            }
            has_note = has_note || cell.kind == CellKind::Note;
        }
        // A row without a stretch of its own stands close from the left; a framed caption
        // spans its row.
        const bool spread = std::any_of(cells.begin(), cells.end(), [](const ScreenCell& cell) {
            return cell.kind == CellKind::Stretch || cell.kind == CellKind::Note || cell.framed;
        });
        if (!spread) {
            left->addStretch(1);
        }
        rows->addLayout(left, at, 0, 1, 1 + columns - right);
        // A lone caption heads every column.
        const bool heading = right == 1 && cells.back().kind == CellKind::Caption && columns > 1;
        for (int i = size - right; i < size; ++i) {
            const ScreenCell& cell = cells[i];
            const int column = 1 + columns - (size - i);
            if (heading) {
                rows->addWidget(MakeCell(cell), at, 1, 1, columns, Qt::AlignHCenter);
            } else {
                rows->addWidget(MakeCell(cell), at, column, Qt::AlignHCenter);
            }
        }
        ++at;
    }
    // Rows stand close from the top; the note takes the whole frame.
    if (!has_note) {
        rows->setRowStretch(at, 1);
    }
}

QWidget* CardPageWidget::MakeCell(const ScreenCell& cell) {
    switch (cell.kind) {
        case CellKind::Check:
        case CellKind::Radio: {
            QAbstractButton* button = cell.kind == CellKind::Check
                                          ? static_cast<QAbstractButton*>(new QCheckBox)
                                          : new QRadioButton;
            button->setAutoExclusive(false);
            button->setStyle(&box_style_);
            button->setFixedSize(MarkSize());
            const int control = cell.control;
            connect(button, &QAbstractButton::clicked, this, [this, control] {
                page_.Click(control);
                Refresh();
            });
            button->setObjectName(QString::number(control));
            buttons_[control] = button;
            return button;
        }
        case CellKind::Edit: {
            auto* edit = new QLineEdit;
            edit->setStyle(&box_style_);
            // As low as the template's boxes, which hold a line of text and little more.
            edit->setFixedSize(CardUnits().X(cell.width), fontMetrics().height() + 4);
            edit->setObjectName(QString::number(cell.control));
            boxes_[cell.control] = qtkit::LimitedInput::Attach(edit, EditRule(page_, cell.control));
            return edit;
        }
        case CellKind::Note: {
            auto* note = new QPlainTextEdit;
            note->setStyle(&box_style_);
            note->setObjectName(QString::number(cell.control));
            boxes_[cell.control] = qtkit::LimitedInput::Attach(note, EditRule(page_, cell.control));
            return note;
        }
        case CellKind::Gap: {
            auto* gap = new QWidget;
            gap->setFixedSize(MarkSize());
            return gap;
        }
        default: {
            auto* caption = new QLabel(QString::fromStdString(cell.text));
            if (cell.framed) {
                caption->setFrameShape(QFrame::Box);
                caption->setAlignment(Qt::AlignCenter);
            }
            return caption;
        }
    }
}

void CardPageWidget::PlaceLeadCard(QWidget& holding, int card, const std::string& letter,
                                   int left) {
    auto* face = new ClickLabel(QString::fromStdString(letter), [this, card] {
        page_.Click(card);
        Refresh();
    });
    face->setParent(&holding);
    face->setObjectName(QString::number(card));
    face->setGeometry(QRect(QPoint(left, 0), CardUnits().Size(kCardSize, kCardSize)));
    int mark = 0;
    for (const PageEntry& entry : page_.table().entries) {
        if (entry.kind == EntryKind::Mark && entry.control == card) {
            mark = entry.mark;
        }
    }
    auto* dashes = new ClickLabel("--", [this, mark] {
        page_.Click(mark);
        Refresh();
    });
    dashes->setParent(&holding);
    dashes->setObjectName(QString::number(mark));
    dashes->setGeometry(
        QRect(QPoint(left, CardUnits().Y(kMarkDrop)), CardUnits().Size(kCardSize, kCardSize)));
    marks_[mark] = dashes;
}

void CardPageWidget::Refresh() {
    for (const auto& [control, button] : buttons_) {
        const QSignalBlocker blocker(button);
        button->setChecked(page_.Checked(control));
    }
    for (const auto& [control, box] : boxes_) {
        const QString text = ShownValue(page_.Text(control));
        if (box->Text() != text) {
            box->SetText(text);
        }
    }
    for (const auto& [mark, dashes] : marks_) {
        dashes->setVisible(page_.Checked(mark));
    }
}

}  // namespace conventioncard
