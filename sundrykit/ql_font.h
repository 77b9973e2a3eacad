#pragma once

#include <QFont>
#include <QString>

// A font made from a height, a weight on the 100 (thin) to 900 (black) scale and a face name.
// A positive height is the cell's in pixels, ascent and descent together, so the letters are
// smaller; a negative one the letters' own; 0 keeps the default size. A weight of 0 means
// normal. A positive width is the letters' average width in pixels, the face drawn narrower or
// wider to have it; 0 keeps the face's own.
class QLfont {
  public:
    QLfont(int height, int weight, const QString& face, int width = 0);
    virtual ~QLfont();

    const QFont& GetFont() const { return font_; }

  private:
    QFont font_;
};

// The face of the table's texts and cards.
class TextFont : public QLfont {
  public:
    TextFont(int height, int weight) : QLfont(height, weight, QStringLiteral("Tahoma")) {}
};

class CardFont : public QLfont {
  public:
    CardFont(int height, int weight) : QLfont(height, weight, QStringLiteral("Tahoma")) {}
};

// The face of the dialog templates, "MS Sans Serif" at `points` points as a screen of 96 dots an
// inch shows them (8 points: 11 pixels): the templates' layout holds whatever font and
// resolution the desktop has.
class TemplateFont : public QLfont {
  public:
    explicit TemplateFont(int points = 8);
};
