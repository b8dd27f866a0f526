#include "ui/platform/png_image.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include "ui/widgets/pictures.h"

namespace zentrel {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every picture the program carries decodes to what Qt's own reader gives:
// the same format (opaque or with alpha) and the same pixels.
TEST(PngImage, EveryPictureDecodesAsQtsReaderDecodesIt) {
    (void)pictureSize("head.png");  // the pictures compiled in, registered
    int seen = 0;
    for (QDirIterator it(":/pictures", {"*.png"}); it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = bytesOf(path);
        const QImage want = QImageReader(path).read();
        const QImage got = decodePng(bytes);
        ASSERT_FALSE(want.isNull());
        EXPECT_EQ(got.format(), want.format());
        EXPECT_EQ(got, want);
        EXPECT_EQ(pngSize(bytes), want.size());
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

// Not a whole PNG: no picture, and no size, whatever the bytes.
TEST(PngImage, BrokenOrForeignBytesGiveNothing) {
    const QByteArray head = bytesOf(":/pictures/head.png");
    ASSERT_GT(head.size(), 64);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool sized;  // the header alone is whole
    };
    QByteArray flipped = head;
    flipped[head.size() / 2] = static_cast<char>(flipped[head.size() / 2] ^ 0x55);
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"the signature alone", head.left(8), false},
        {"cut in its pixels", head.left(head.size() / 2), true},
        {"a byte of its pixels changed", flipped, true},
        {"text", QByteArray("[Settings]\nLeft=0\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(decodePng(c.bytes).isNull());
        EXPECT_EQ(pngSize(c.bytes).isValid(), c.sized);
    }
}

}  // namespace
}  // namespace zentrel
