/*
 * Separates an SVG's plain texts from the rest, then paints the rest through QSvgRenderer and the
 * texts through the painter. split reads the bytes twice: the first pass judges each text, the
 * second writes the XML again without the plain ones, so both passes must meet the texts in the
 * same order. parsed keeps split drawings by their content, and paint reuses the fonts and widths
 * of its last layout; both are plain shared state, without locking.
 */
#include "SvgTexts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

namespace printer {

namespace {

bool isTextElement(const QXmlStreamReader& reader)
{
    // name() leaves out the namespace prefix, so "svg:text" counts as well.
    return reader.isStartElement() && reader.name() == QLatin1String("text");
}

// A root element whose attributes leave its texts as they stand: no style to inherit.
bool plainRoot(const QXmlStreamReader& reader)
{
    // The reader reports namespace declarations apart from the attributes, so xmlns does not
    // disqualify a root; fill or font-size does.
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QStringView name = attribute.qualifiedName();
        if (name != u"width" && name != u"height" && name != u"viewBox" && name != u"version" &&
            name != u"baseProfile")
            return false;
    }
    return true;
}

// Copies the element under the reader and all it holds.
void copyElement(QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    writer.writeCurrentToken(reader);
    // Depth 1 is the start tag already written, and the loop ends on its matching end tag. A text
    // nested in this one is consumed here, as in plainText, so it never takes an entry of its own
    // in split's list.
    for (int depth = 1; depth > 0 && !reader.atEnd() && !reader.hasError();) {
        reader.readNext();
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
        if (!reader.hasError())
            writer.writeCurrentToken(reader);
    }
}

std::optional<double> number(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The text element under the reader as a plain text, or nothing; either way the reader
// is left at the element's end.
std::optional<SvgTexts::Text> plainText(QXmlStreamReader& reader)
{
    SvgTexts::Text text;
    bool plain = true;
    // A missing x or y counts as 0, but one that is no single number, such as "10mm" or "1 2",
    // becomes empty and keeps the text in the drawing.
    std::optional<double> x = 0.0, y = 0.0;
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QStringView name = attribute.qualifiedName();
        const QStringView value = attribute.value();
        if (name == u"x") {
            x = number(value);
        } else if (name == u"y") {
            y = number(value);
        } else if (name == u"font-family") {
            text.family = value.trimmed().toString().remove(u'\'').remove(u'"');
        } else if (name == u"font-size") {
            const auto size = number(value);
            plain &= size && *size > 0;
            text.size = size.value_or(0);
        } else if (name == u"font-weight") {
            const auto weight = number(value);
            // Relative weights such as "bolder" depend on the parent and are not plain. Of the
            // numbers, 600 prints bold and 500 does not.
            plain &= weight || value == u"normal" || value == u"bold";
            text.bold = value == u"bold" || (weight && *weight >= 600);
        } else if (name == u"fill") {
            text.color = QColor(value.trimmed());
            // Values that are no colour for QColor, such as "none" or "url(#a)", leave the text to
            // the renderer.
            plain &= text.color.isValid();
        } else if (name == u"text-anchor") {
            plain &= value == u"start" || value == u"middle" || value == u"end";
            text.anchor = value == u"middle" ? Qt::AlignHCenter : value == u"end" ? Qt::AlignRight : Qt::AlignLeft;
        } else {
            plain = false;
        }
    }
    plain &= x && y;
    text.baseline = QPointF(x.value_or(0), y.value_or(0));
    // The content: characters only.
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            // Reading goes on after a child element, since the caller needs the reader at the end
            // of this text.
            plain = false;
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isCharacters()) {
            text.text += reader.text();
        }
    }
    // Collapsed only once all pieces are joined, as a space at the edge of a piece may separate
    // two words: "Total " and "12" give "Total 12".
    text.text = text.text.simplified();
    return plain ? std::optional<SvgTexts::Text>(text) : std::nullopt;
}

}  // namespace

SvgTexts SvgTexts::split(const QByteArray& svg)
{
    SvgTexts result;
    // First the texts, each plain or not, in document order. Only a text right under a
    // root without style can be plain: inside a group it would inherit the group's.
    std::vector<bool> plain;
    QXmlStreamReader reader(svg);
    bool rootPlain = false;
    for (int depth = 0; !reader.atEnd();) {
        reader.readNext();
        if (isTextElement(reader)) {
            // Called even where the text cannot be plain, because it also moves the reader past
            // the element; the text's end tag therefore never reaches the depth count below.
            auto text = plainText(reader);
            // Depth 1 means directly under the root: in svg, g, text the depth is 2 and the text
            // stays in the drawing.
            if (depth != 1 || !rootPlain)
                text.reset();
            plain.push_back(text.has_value());
            if (text)
                result.texts.push_back(*text);
        } else if (reader.isStartElement()) {
            if (++depth == 1)
                rootPlain = plainRoot(reader);
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    if (reader.hasError() || result.texts.empty()) {
        result.drawing = svg;
        // An error late in the data may come after some texts were collected; left in, they would
        // print twice, as the whole drawing still holds them.
        result.texts.clear();
        result.m_renderer = std::make_shared<QSvgRenderer>(result.drawing);
        return result;
    }
    // Then the drawing again without them.
    QXmlStreamWriter writer(&result.drawing);
    QXmlStreamReader again(svg);
    std::size_t index = 0;
    while (!again.atEnd()) {
        again.readNext();
        if (isTextElement(again)) {
            // Takes one entry for each text met, plain or not, which keeps the index in step with
            // the first pass.
            if (plain[index++])
                again.skipCurrentElement();
            else
                copyElement(again, writer);
        } else if (!again.hasError()) {
            writer.writeCurrentToken(again);
        }
    }
    result.m_renderer = std::make_shared<QSvgRenderer>(result.drawing);
    return result;
}

std::shared_ptr<const SvgTexts> SvgTexts::parsed(const QByteArray& svg)
{
    // A run prints a handful of backgrounds; the bound only keeps odd callers from growing it.
    constexpr qsizetype MaxKept = 64;
    static QHash<QByteArray, std::shared_ptr<const SvgTexts>> kept;
    if (const auto known = kept.constFind(svg); known != kept.cend())
        return *known;
    // Emptying drops only the map's share: a drawing that a caller still holds lives on. The 65th
    // different drawing thus starts the map afresh.
    if (kept.size() >= MaxKept)
        kept.clear();
    auto drawing = std::make_shared<const SvgTexts>(split(svg));
    kept.insert(svg, drawing);
    return drawing;
}

const std::vector<SvgTexts::Placed>& SvgTexts::placed(const QPainter& painter, double pointsPerUnit,
                                                      QString (*fontFamily)(const QString&)) const
{
    QPaintDevice* device = painter.device();
    // The widths hold for one scale, resolution and font mapping only. A fresh layout has no
    // entries, so the first paint with texts builds it; the reference returned lasts until the
    // next rebuild.
    if (m_layout.pointsPerUnit == pointsPerUnit && m_layout.dpiX == device->logicalDpiX() &&
        m_layout.dpiY == device->logicalDpiY() && m_layout.fontFamily == fontFamily &&
        m_layout.placed.size() == texts.size())
        return m_layout.placed;
    m_layout = {pointsPerUnit, device->logicalDpiX(), device->logicalDpiY(), fontFamily, {}};
    for (const Text& text : texts) {
        Placed& p = m_layout.placed.emplace_back();
        p.font = QFont(fontFamily(text.family));
        p.font.setPointSizeF(text.size * pointsPerUnit);
        p.font.setBold(text.bold);
        p.width = QFontMetricsF(p.font, device).horizontalAdvance(text.text);
    }
    return m_layout.placed;
}

void SvgTexts::paint(QPainter& painter, const QRectF& target, QString (*fontFamily)(const QString&)) const
{
    // Only an object that did not come from split has no renderer.
    if (!m_renderer)
        return;
    m_renderer->render(&painter, target);
    const QRectF box = m_renderer->viewBoxF();
    // An empty view box gives no scale, and the divisions below would be by zero.
    if (texts.empty() || box.isEmpty())
        return;
    const double sx = target.width() / box.width();
    const double sy = target.height() / box.height();
    // sy is device dots per user unit, and 72 / dpi turns dots into points. A view box 800 high on
    // a target of 4000 dots at 600 dpi gives sy = 5 and 0.6 points per unit, so a size of 20
    // prints at 12 points.
    const std::vector<Placed>& fonts = placed(painter, sy * 72 / painter.device()->logicalDpiY(), fontFamily);
    painter.save();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        painter.setFont(fonts[i].font);
        painter.setPen(text.color);
        const double width = fonts[i].width;
        // The width is already in device dots, so it is taken off after scaling. With left = 100,
        // sx = 5, a view box from 0 and an anchor at 200, x is 1100; a text 300 wide starts at 950
        // when centred and at 800 when right-aligned.
        double x = target.left() + (text.baseline.x() - box.left()) * sx;
        if (text.anchor == Qt::AlignHCenter)
            x -= width / 2;
        else if (text.anchor == Qt::AlignRight)
            x -= width;
        painter.drawText(QPointF(x, target.top() + (text.baseline.y() - box.top()) * sy), text.text);
    }
    painter.restore();
}

}  // namespace printer
