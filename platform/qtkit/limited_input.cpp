#include "platform/qtkit/limited_input.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/bytes/codepage.h"
#include "platform/bytes/utf8_text.h"

namespace qtkit {

namespace {

qsizetype CommonPrefix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[length] == b[length]) {
        ++length;
    }
    return length;
}

qsizetype CommonSuffix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

// A line edit's limit: its validator sees each edit as the new text and the caret, and either
// cuts the text there or refuses it, when the line edit puts the old text and selection back.
class LineLimit : public LimitedInput {
  public:
    LineLimit(QLineEdit* box, KeepRule rule) : LimitedInput(box), box_(box) {
        box->setValidator(new Validator(*this, std::move(rule)));
        shown_ = box->text();
    }

    QString Text() const override { return box_->text(); }
    void SetText(const QString& text) override {
        shown_ = text;
        box_->setText(text);
    }

  private:
    class Validator : public QValidator {
      public:
        Validator(LineLimit& limit, KeepRule rule)
            : QValidator(&limit), limit_(limit), rule_(std::move(rule)) {}

        State validate(QString& input, int& caret) const override {
            if (input == limit_.shown_) {
                return Acceptable;
            }
            const TextEdit edit = EditBetween(limit_.shown_, input, caret);
            const std::optional<QString> kept = rule_(edit);
            if (!kept) {
                return Invalid;
            }
            input = edit.before + *kept + edit.after;
            caret = static_cast<int>(edit.before.size() + kept->size());
            limit_.shown_ = input;
            return Acceptable;
        }

      private:
        LineLimit& limit_;
        KeepRule rule_;
    };

    QLineEdit* box_;
    QString shown_;
};

// A text edit's limit: each change of the document is cut or undone in place, within the
// user's own step of the undo history.
class TextLimit : public LimitedInput {
  public:
    TextLimit(QPlainTextEdit* box, KeepRule rule)
        : LimitedInput(box), box_(box), rule_(std::move(rule)), shown_(Text()) {
        connect(box, &QPlainTextEdit::textChanged, this, [this] { OnChanged(); });
    }

    // The raw text keeps no-break spaces, which the plain text turns into spaces.
    QString Text() const override {
        QString text = box_->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    void SetText(const QString& text) override {
        const QScopedValueRollback applying(applying_, true);
        box_->setPlainText(text);
        shown_ = Text();
    }

  private:
    void OnChanged() {
        if (applying_) {
            return;
        }
        const QString now = Text();
        if (now == shown_) {
            return;
        }
        const TextEdit edit = EditBetween(shown_, now, box_->textCursor().position());
        const std::optional<QString> kept = rule_(edit);
        const QString replacement = kept.value_or(edit.removed);
        if (replacement != edit.inserted) {
            const QScopedValueRollback applying(applying_, true);
            const int start = static_cast<int>(edit.before.size());
            QTextCursor change(box_->document());
            change.setPosition(start);
            change.setPosition(start + static_cast<int>(edit.inserted.size()),
                               QTextCursor::KeepAnchor);
            change.joinPreviousEditBlock();
            change.insertText(replacement);
            change.endEditBlock();
            // After a cut the caret follows what was kept; a refused edit leaves the old text
            // chosen, as it was.
            QTextCursor caret(box_->document());
            caret.setPosition(start);
            caret.setPosition(start + static_cast<int>(replacement.size()),
                              kept ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
            box_->setTextCursor(caret);
        }
        shown_ = Text();
    }

    QPlainTextEdit* box_;
    KeepRule rule_;
    QString shown_;
    bool applying_ = false;
};

// The characters of a text that the wire's Windows-1252 holds, in their order.
std::string ForTheWire(const std::string& text) {
    std::string kept;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        bytes::DecodeCharacter(text, pos);
        const std::string_view character(text.data() + start, pos - start);
        if (bytes::FitsCp1252(character)) {
            kept += character;
        }
    }
    return kept;
}

// What a box keeps of an insertion: its characters the wire holds, at most `room` of them; an
// insertion of which nothing is kept is refused.
std::optional<QString> KeptForTheWire(const QString& inserted, size_t room) {
    const std::string wire = ForTheWire(inserted.toStdString());
    const std::string kept(bytes::FirstCharacters(wire, room));
    if (kept.empty() && !inserted.isEmpty()) {
        return std::nullopt;
    }
    return QString::fromStdString(kept);
}

}  // namespace

TextEdit EditBetween(const QString& old_text, const QString& new_text, int caret) {
    const qsizetype length = new_text.size();
    const qsizetype at = std::clamp<qsizetype>(caret, 0, length);
    // What follows the caret was there before; where the same letters repeat, the caret tells
    // where the change ends.
    qsizetype after = std::min(CommonSuffix(old_text, new_text), length - at);
    qsizetype before =
        std::min({CommonPrefix(old_text, new_text), old_text.size() - after, length - after});
    // A character of two UTF-16 units is changed whole.
    if (before > 0 && new_text[before - 1].isHighSurrogate()) {
        --before;
    }
    if (after > 0 && new_text[length - after].isLowSurrogate()) {
        --after;
    }
    return TextEdit{new_text.left(before), old_text.mid(before, old_text.size() - after - before),
                    new_text.mid(before, length - after - before), new_text.right(after)};
}

KeepRule CharacterLimit(size_t characters) {
    return [characters](const TextEdit& edit) {
        const size_t rest = bytes::CharacterCount((edit.before + edit.after).toStdString());
        return KeptForTheWire(edit.inserted, rest < characters ? characters - rest : 0);
    };
}

KeepRule WireCharacters() {
    return [](const TextEdit& edit) {
        return KeptForTheWire(edit.inserted, std::numeric_limits<size_t>::max());
    };
}

KeepRule SingleLine(KeepRule rule) {
    return [rule = std::move(rule)](const TextEdit& edit) {
        TextEdit line = edit;
        const auto line_break = std::find_if(line.inserted.cbegin(), line.inserted.cend(),
                                             [](QChar c) { return c == '\r' || c == '\n'; });
        line.inserted.truncate(line_break - line.inserted.cbegin());
        return rule ? rule(line) : std::optional<QString>(line.inserted);
    };
}

LimitedInput* LimitedInput::Attach(QLineEdit* box, KeepRule rule) {
    return new LineLimit(box, std::move(rule));
}

LimitedInput* LimitedInput::Attach(QPlainTextEdit* box, KeepRule rule) {
    return new TextLimit(box, std::move(rule));
}

}  // namespace qtkit
