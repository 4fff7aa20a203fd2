#include "TextFit.h"

#include "Control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegion>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace forms {

namespace {

// Pixels a push button keeps free on each side of its label (frame and focus rectangle).
constexpr int ButtonPadding = 3;
// Pixels a child window's title bar gives to its icon and buttons.
constexpr int TitleBarButtons = 90;

class Measure {
public:
    Measure(QWidget* window, const LongestValue& longestValue) : m_window(window), m_longestValue(longestValue) {}

    std::vector<UnfitText> run()
    {
        title();
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(m_window) || w->window() != m_window->window() || insideOtherWindow(w))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                measureLabel(label);
            else if (auto* check = qobject_cast<QCheckBox*>(w))
                measureContents(check, QStyle::SE_CheckBoxContents);
            else if (auto* option = qobject_cast<QRadioButton*>(w))
                measureContents(option, QStyle::SE_RadioButtonContents);
            else if (auto* button = qobject_cast<QPushButton*>(w))
                measureButton(button);
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                measureFrame(frame);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                measureCombo(combo);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                measureHeader(header);
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                measureBox(box);
        }
        picturesOverTexts();
        return std::move(m_unfit);
    }

private:
    // A window inside this one (an MDI child of a main window) is measured on its own.
    bool insideOtherWindow(const QWidget* w) const
    {
        for (const QWidget* p = w->parentWidget(); p && p != m_window; p = p->parentWidget())
            if (qobject_cast<const QMdiSubWindow*>(p))
                return true;
        return false;
    }

    // The part of the widget's rectangle (in its own pixels) that the window shows.
    QRect shown(const QWidget* w, QRect r) const
    {
        QPoint offset;
        for (const QWidget* p = w; p && p != m_window; p = p->parentWidget()) {
            if (!p->parentWidget())
                break;
            offset += p->pos();
            r &= p->parentWidget()->rect().translated(-offset);
        }
        return r;
    }

    static QString name(const QWidget* w)
    {
        QString n = w->objectName();
        const QVariant index = w->property(IndexProperty);
        if (index.isValid())
            n += QStringLiteral("(%1)").arg(index.toInt());
        return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
    }

    void check(const QWidget* w, const QString& text, int needed, int room)
    {
        if (needed > room && needed <= m_window->width())
            m_unfit.push_back({name(w), text, needed, room});
    }

    // The text, its access-key ampersands shown as the control shows them.
    static QSize textSize(const QWidget* w, const QString& text, bool mnemonic = true)
    {
        return w->fontMetrics().size(mnemonic ? Qt::TextShowMnemonic : 0, text);
    }

    void checkBoth(const QWidget* w, const QString& text, QSize needed, QRect area)
    {
        const QRect room = shown(w, area);
        check(w, text, needed.width(), room.width());
        if (needed.height() > room.height())
            m_unfit.push_back({name(w) + QStringLiteral(" (height)"), text, needed.height(), room.height()});
    }

    // The title bar of a child window is drawn by the toolkit, that of a window of its
    // own by the window manager in its own font: only the first is measured.
    void title()
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
        const QString text = m_window->windowTitle();
        if (!sub || text.isEmpty())
            return;
        const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(text);
        if (needed <= sub->width())
            check(m_window, text, needed, sub->width() - TitleBarButtons);
    }

    // Where a label draws its picture or its text, in the window's pixels.
    QRect drawn(const QLabel* label, const QRect& area) const
    {
        QRect r = area;
        if (!label->pixmap().isNull()) {
            if (!label->hasScaledContents())
                r = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                        label->pixmap().deviceIndependentSize().toSize(), area);
        } else {
            r = label->fontMetrics().boundingRect(area, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                  label->text());
        }
        return shown(label, r).translated(label->mapTo(m_window, QPoint()));
    }

    // A picture drawn over the text of another label hides it.
    void picturesOverTexts()
    {
        for (const auto& [picture, place] : m_pictures)
            for (const auto& [label, text] : m_texts)
                if (place.intersects(text))
                    m_unfit.push_back({name(label) + QStringLiteral(" (under %1)").arg(name(picture)), label->text(),
                                       text.width(), (QRegion(text) - QRegion(place)).boundingRect().width()});
    }

    void measureLabel(QLabel* label)
    {
        // A leader of dots after a caption runs to the label's end by design: the caption
        // before it is measured.
        static const QRegularExpression leader(QStringLiteral("(\\s\\.){3,}\\s*$"));
        const QString text = QString(label->text()).remove(leader);
        const QRect area = label->contentsRect().adjusted(label->indent() > 0 ? label->indent() : 0, 0, 0, 0);
        if (!label->pixmap().isNull()) {
            m_pictures.emplace_back(label, drawn(label, area));
            return;
        }
        if (text.trimmed().isEmpty() || label->movie())
            return;
        m_texts.emplace_back(label, drawn(label, area));
        const bool mnemonic = label->buddy() != nullptr;
        if (!label->wordWrap()) {
            if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
                const QSize hint = label->sizeHint() - (label->rect().size() - label->contentsRect().size());
                checkBoth(label, text, hint, area);
            } else {
                checkLine(label, text, mnemonic, area);
            }
            return;
        }
        measureWrapped(label, text, area, label->alignment(), mnemonic);
    }

    // One line of a label: its width, and its letters within the height where the label's
    // alignment places the line (a line taller than the label loses only its blank part).
    void checkLine(const QLabel* label, const QString& text, bool mnemonic, const QRect& area)
    {
        const QSize needed = textSize(label, text, mnemonic);
        const QRect room = shown(label, area);
        check(label, text, needed.width(), room.width());
        if (needed.height() <= room.height())
            return;
        const QFontMetrics& metrics = label->fontMetrics();
        const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
        const int top = vertical & Qt::AlignTop      ? 0
                        : vertical & Qt::AlignBottom ? area.height() - needed.height()
                                                     : (area.height() - needed.height()) / 2;
        const QString shownText = mnemonic ? QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)"))) : text;
        if (!lettersWithin(label, shownText, area.top() + top, room))
            m_unfit.push_back({name(label) + QStringLiteral(" (height)"), text, needed.height(), room.height()});
    }

    // The letters of one line drawn from that top stay within the room.
    static bool lettersWithin(const QWidget* w, const QString& line, int top, const QRect& room)
    {
        const QRect letters = w->fontMetrics().tightBoundingRect(line).translated(0, top + w->fontMetrics().ascent());
        return letters.top() >= room.top() && letters.bottom() <= room.bottom();
    }

    // Wrapped: each word on a line of its own at worst, all lines within the height.
    void measureWrapped(const QWidget* w, const QString& text, const QRect& area, Qt::Alignment alignment,
                        bool mnemonic)
    {
        const QRect room = shown(w, area);
        const QString shownText = mnemonic ? QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)"))) : text;
        for (const QString& word : shownText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            check(w, text, w->fontMetrics().horizontalAdvance(word), room.width());
        // Laid out from the top, so that centring adds no rounding; the layout puts the
        // font's leading above each line, and that above the first is no part of the text.
        const QFontMetricsF metrics(w->font());
        const QRectF lines = metrics.boundingRect(QRectF(0, 0, area.width(), 100000),
                                                  Qt::TextWordWrap | (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                                                  shownText);
        const int height = qCeil(lines.height() - metrics.leading());
        // One line at the top of a label that is lower than the line: its letters count.
        const bool oneLine = lines.height() < 2 * metrics.height();
        if (oneLine && (alignment & Qt::AlignTop) && lettersWithin(w, shownText, area.top(), room))
            return;
        if (height > room.height())
            m_unfit.push_back({name(w) + QStringLiteral(" (height)"), text, height, room.height()});
    }

    void measureContents(QAbstractButton* button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(contents, &option, button);
        checkBoth(button, button->text(), textSize(button, button->text()), area);
    }

    void measureButton(QPushButton* button)
    {
        // A button cut by its container loses its frame, and its caption looks cut.
        const QRect whole = button->rect();
        if (const QRect part = shown(button, whole); part != whole && !part.isEmpty())
            m_unfit.push_back({name(button) + QStringLiteral(" (cut)"), button->text(), whole.height(), part.height()});
        if (button->text().isEmpty())
            return;
        if (button->property(WrappedCaptionProperty).toBool()) {
            measureWrapped(button, button->text(), button->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter, true);
            return;
        }
        QSize needed = textSize(button, button->text());
        if (!button->icon().isNull())
            needed.rwidth() += button->iconSize().width() + ButtonPadding;
        const QRect area = button->rect().adjusted(ButtonPadding, 2, -ButtonPadding, -2);
        checkBoth(button, button->text(), needed, area);
    }

    void measureFrame(QGroupBox* frame)
    {
        if (frame->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (frame->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int needed = textSize(frame, frame->title()).width() + label.left();
        check(frame, frame->title(), needed, shown(frame, frame->rect()).width());
    }

    void measureCombo(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        const int room = shown(combo, field).width() - 2;
        for (int i = 0; i < combo->count(); ++i) {
            int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (!combo->itemIcon(i).isNull())
                needed += combo->iconSize().width() + 4;
            check(combo, combo->itemText(i), needed, room);
        }
    }

    void measureHeader(QHeaderView* header)
    {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Columns wider together than the grid scroll into view by design.
        const bool scrolls = header->length() > header->viewport()->width();
        const QRect view = shown(header->viewport(), header->viewport()->rect());
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            const int x = header->sectionViewportPosition(section);
            QRect cell(x, 0, header->sectionSize(section), header->height());
            if (!scrolls)
                cell &= view;
            const int needed = header->viewport()->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (needed > cell.width() && needed <= m_window->width())
                m_unfit.push_back({name(header->parentWidget()) + QStringLiteral(" column %1").arg(section), text,
                                   needed, std::max(cell.width(), 0)});
        }
    }

    void measureBox(QLineEdit* box)
    {
        if (!m_longestValue)
            return;
        const QString value = m_longestValue(box);
        if (value.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        // The box keeps two pixels free on each side of its text.
        const QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins())
                               .adjusted(2, 0, -2, 0);
        const QWidget* named = box->objectName().isEmpty() && box->parentWidget() ? box->parentWidget() : box;
        const int needed = box->fontMetrics().horizontalAdvance(value);
        const int room = shown(box, area).width();
        if (needed > room && needed <= m_window->width())
            m_unfit.push_back({name(named), value, needed, room});
    }

    QWidget* m_window;
    const LongestValue& m_longestValue;
    std::vector<UnfitText> m_unfit;
    std::vector<std::pair<const QLabel*, QRect>> m_pictures;
    std::vector<std::pair<const QLabel*, QRect>> m_texts;
};

}  // namespace

std::vector<UnfitText> unfitTexts(QWidget* window, const LongestValue& longestValue)
{
    return Measure(window, longestValue).run();
}

QString describe(const std::vector<UnfitText>& texts)
{
    QStringList lines;
    for (const UnfitText& t : texts)
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(t.control, t.text).arg(t.needed).arg(t.room);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace forms
