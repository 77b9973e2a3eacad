#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

// Boxes that take only so much text. A key, a paste or a drop is cut to what the box takes and
// the rest left out, never refused whole for being too long.
namespace qtkit {

// One change the user made to a box's text: `inserted` (typed, pasted or dropped; empty when
// text was only removed) took the place of `removed`, between `before` and `after`, which stayed
// as they were. A line break is '\n'.
struct TextEdit {
    QString before;
    QString removed;
    QString inserted;
    QString after;
};

// The change that turned `old_text` into `new_text`, whose caret stands at the end of what was
// inserted.
TextEdit EditBetween(const QString& old_text, const QString& new_text, int caret);

// What a box keeps of an edit's inserted text; nullopt refuses the edit, and the box keeps its
// text as it was, as a full box refuses a key.
using KeepRule = std::function<std::optional<QString>(const TextEdit& edit)>;

// Keeps of an insertion as many characters as fit beside the rest in `characters`, counted as
// the wire counts them (one character one Windows-1252 byte), leaving out those the wire's
// Windows-1252 lacks; refuses an insertion of which nothing is kept.
KeepRule CharacterLimit(size_t characters);
// Keeps of an insertion the characters the wire's Windows-1252 holds; refuses an insertion of
// which nothing is kept.
KeepRule WireCharacters();

// A single-line box's rule: of an insertion, what comes before its first line break, as `rule`
// keeps it (all of it without one). A paste or a drop of several lines brings in its first.
KeepRule SingleLine(KeepRule rule = {});

// A box whose every edit passes its rule: the box then holds the text before, what the rule
// kept and the text after, with the caret after what was kept. Text the program shows goes in
// through SetText and stands whole. A child of its box, it lives as long as the box.
class LimitedInput : public QObject {
  public:
    static LimitedInput* Attach(QLineEdit* box, KeepRule rule);
    static LimitedInput* Attach(QPlainTextEdit* box, KeepRule rule);

    // The box's text, line breaks as '\n'.
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;

  protected:
    explicit LimitedInput(QObject* box) : QObject(box) {}
};

}  // namespace qtkit
