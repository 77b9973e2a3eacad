#include "tabula1/conventioncard/card_page_widget.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/bytes/utf8_text.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "tabula1/conventioncard/card_page.h"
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

CardPageWidget::CardPageWidget(CardPage& page, const PageScreen& screen, QWidget* parent)
    : QWidget(parent), page_(page) {
    // The page holds as much as its template in its template's size: frames and rows lie close.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int last_row = 0;
    bool has_note = false;
    int columns = 1;
    for (const ScreenFrame& frame : screen.frames) {
        columns = std::max(columns, frame.column + frame.column_span);
    }
    // A group's frames stand side by side inside its captioned frame, across the whole row,
    // without frames of their own and parted by rules.
    std::map<int, QHBoxLayout*> groups;
    for (const ScreenGroup& group : screen.groups) {
        auto* box = new QGroupBox(QString::fromStdString(group.caption));
        auto* inside = new QHBoxLayout(box);
        inside->setContentsMargins(2, 0, 2, 2);
        inside->setSpacing(2);
        grid->addWidget(box, group.row, 0, 1, columns);
        groups[group.row] = inside;
    }
    for (const ScreenFrame& frame : screen.frames) {
        if (const auto group = groups.find(frame.row); group != groups.end()) {
            if (group->second->count() > 0) {
                auto* rule = new QFrame;
                rule->setFrameShape(QFrame::VLine);
                rule->setFrameShadow(QFrame::Sunken);
                group->second->addWidget(rule);
            }
            group->second->addWidget(MakeFrame(frame, false, has_note), frame.column_span);
        } else {
            grid->addWidget(MakeFrame(frame, true, has_note), frame.row, frame.column,
                            frame.row_span, frame.column_span);
        }
        last_row = std::max(last_row, frame.row + frame.row_span);
    }
    // Spare height goes below the frames; a page with a note gives it to the note.
    if (!has_note) {
        grid->setRowStretch(last_row, 1);
    }
    Refresh();
}

QWidget* CardPageWidget::MakeFrame(const ScreenFrame& frame, bool boxed, bool& has_note) {
    QWidget* box = boxed ? new QGroupBox(QString::fromStdString(frame.caption)) : new QWidget;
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
    auto* rows = new QGridLayout(box);
    const int margin = boxed ? 2 : 0;
    rows->setContentsMargins(margin, 0, margin, margin);
    rows->setHorizontalSpacing(2);
    rows->setVerticalSpacing(0);
    rows->setColumnStretch(0, 1);
    int at = 0;
    for (const std::vector<ScreenCell>& cells : frame.rows) {
        const int size = static_cast<int>(cells.size());
        const int right = right_of(cells) < size ? right_of(cells) : 0;
        auto* left = new QHBoxLayout;
        left->setSpacing(1);
        bool grows = false;
        for (int i = 0; i < size - right; ++i) {
            const ScreenCell& cell = cells[i];
            if (cell.kind == CellKind::Stretch) {
                left->addStretch(1);
            } else if (cell.kind == CellKind::Card) {
                left->addLayout(MakeLeadCard(cell.control, cell.text));
            } else {
                left->addWidget(MakeCell(cell));
            }
            grows = grows || cell.kind == CellKind::Note;
        }
        rows->addLayout(left, at, 0, 1, 1 + columns - right);
        // A lone caption heads every column.
        const bool heading = right == 1 && cells.back().kind == CellKind::Caption && columns > 1;
        for (int i = size - right; i < size; ++i) {
            const ScreenCell& cell = cells[i];
            const int column = 1 + columns - (size - i);
            if (cell.kind == CellKind::Card) {
                rows->addLayout(MakeLeadCard(cell.control, cell.text), at, column,
                                Qt::AlignHCenter);
            } else if (heading) {
                rows->addWidget(MakeCell(cell), at, 1, 1, columns, Qt::AlignHCenter);
            } else {
                rows->addWidget(MakeCell(cell), at, column, Qt::AlignHCenter);
            }
        }
        rows->setRowStretch(at, grows ? 1 : 0);
        has_note = has_note || grows;
        ++at;
    }
    if (!frame.inner.empty()) {
        auto* inner = new QHBoxLayout;
        inner->setSpacing(0);
        for (const ScreenFrame& part : frame.inner) {
            inner->addWidget(MakeFrame(part, true, has_note));
        }
        rows->addLayout(inner, at++, 0, 1, 1 + columns);
    }
    if (!has_note) {
        rows->setRowStretch(at, 1);
    }
    return box;
}

QWidget* CardPageWidget::MakeCell(const ScreenCell& cell) {
    switch (cell.kind) {
        case CellKind::Check:
        case CellKind::Radio: {
            QAbstractButton* button = cell.kind == CellKind::Check
                                          ? static_cast<QAbstractButton*>(new QCheckBox)
                                          : new QRadioButton;
            button->setAutoExclusive(false);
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
            // As low as the template's boxes, which hold a line of text and little more.
            edit->setFixedSize(qtkit::DialogUnits::X(cell.width), fontMetrics().height() + 4);
            edit->setObjectName(QString::number(cell.control));
            boxes_[cell.control] = qtkit::LimitedInput::Attach(edit, EditRule(page_, cell.control));
            return edit;
        }
        case CellKind::Note: {
            auto* note = new QPlainTextEdit;
            note->setObjectName(QString::number(cell.control));
            boxes_[cell.control] = qtkit::LimitedInput::Attach(note, EditRule(page_, cell.control));
            return note;
        }
        case CellKind::Gap: {
            auto* gap = new QWidget;
            gap->setFixedSize(QCheckBox().sizeHint());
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

QLayout* CardPageWidget::MakeLeadCard(int card, const std::string& letter) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(new ClickLabel(QString::fromStdString(letter), [this, card] {
        page_.Click(card);
        Refresh();
    }));
    int mark = 0;
    for (const PageEntry& entry : page_.table().entries) {
        if (entry.kind == EntryKind::Mark && entry.control == card) {
            mark = entry.mark;
        }
    }
    column->itemAt(0)->widget()->setObjectName(QString::number(card));
    auto* dashes = new ClickLabel("--", [this, mark] {
        page_.Click(mark);
        Refresh();
    });
    // A hidden mark keeps its place, so the grid does not move as marks come and go.
    QSizePolicy policy = dashes->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    dashes->setSizePolicy(policy);
    dashes->setObjectName(QString::number(mark));
    marks_[mark] = dashes;
    column->addWidget(dashes);
    return column;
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
