/*
 * Checks the picture box by the image it holds: its size in twips, a raster operation and what
 * outlives clear(). Pictures go in as PNG bytes made in memory, and the results are read back
 * pixel by pixel.
 */
#include "ImagePictureBox.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QImage filled(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    // 3780 dots per metre are 96 dpi, which makes a pixel 1440 / 96 = 15 twips.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

TEST(ImagePictureBox, TakesThePicturesSizeAndAndsAStampWithIt)
{
    printer::ImagePictureBox box;
    box.setAutoSize(true);
    box.setPicture(printer::Picture::fromData(png(filled(100, 50, QColor(200, 100, 50)))));
    // 100 and 50 pixels at 15 twips each.
    EXPECT_NEAR(box.size().width(), 1500, 0.5);
    EXPECT_NEAR(box.size().height(), 750, 0.5);
    ASSERT_EQ(box.image().size(), QSize(100, 50));
    QImage stamp = filled(10, 10, Qt::white);
    stamp.setPixelColor(0, 0, QColor(0x80, 0xFF, 0x0F));
    // 150 and 300 twips are 10 and 20 pixels, where the stamp's one coloured corner lands: 200 &
    // 128 = 128, 100 & 255 = 100, 50 & 15 = 2.
    box.paintPicture(printer::Picture::fromData(png(stamp)), 150, 300, printer::RasterOp::And);
    // The stamp's pixel ANDed with the page's; its white leaves the page as it was.
    EXPECT_EQ(box.image().pixelColor(10, 20), QColor(200 & 0x80, 100, 50 & 0x0F));
    EXPECT_EQ(box.image().pixelColor(11, 21), QColor(200, 100, 50));
}

TEST(ImagePictureBox, OnlyWhatIsKeptSurvivesClearing)
{
    printer::ImagePictureBox box;
    box.setAutoSize(true);
    box.setPicture(printer::Picture::fromData(png(filled(200, 40, Qt::white))));
    const auto darkPixels = [&] {
        int n = 0;
        for (int y = 0; y < box.image().height(); ++y)
            for (int x = 0; x < box.image().width(); ++x)
                n += qGray(box.image().pixel(x, y)) < 128;
        return n;
    };
    box.setFontName("Courier New");
    box.setFontSize(8);
    box.setCurrentX(100);
    box.setCurrentY(100);
    box.print("ABC");
    EXPECT_GT(darkPixels(), 10);
    box.clear();
    EXPECT_EQ(darkPixels(), 0);
    box.print("ABC");
    // From here clear() goes back to the image with this text, not to the bare picture; the first
    // text, never kept, was lost.
    box.keepImage();
    box.clear();
    EXPECT_GT(darkPixels(), 10);
    EXPECT_EQ(box.fontName(), "Courier New");
}

}  // namespace
