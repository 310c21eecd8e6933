/*
 * Sizes and paints a text document's image characters for the layout it is registered with. The
 * layout asks intrinsicSize() how much room to leave and later gives drawObject() the rectangle to
 * fill. Both look the picture up afresh in the document's resources, so nothing is cached between
 * the calls.
 */
#include "ui/platform/InlineImages.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <QUrl>

namespace {

// Qt's device-independent pixels per inch.
constexpr qreal kDefaultDpi = 96;

QImage imageOf(QTextDocument* document, const QTextImageFormat& format) {
  const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (resource.userType() == QMetaType::QImage) return resource.value<QImage>();
  if (resource.userType() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
  if (resource.userType() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
  return {};
}

class ImageObject final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  using QObject::QObject;

  QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
    const QTextImageFormat image = format.toImageFormat();
    const QImage picture = imageOf(document, image);
    // A picture that cannot be read still takes 16 by 16, so drawObject() has room to outline its
    // place.
    QSizeF size = picture.isNull() ? QSizeF(16, 16) : QSizeF(picture.size()) / picture.devicePixelRatio();
    // A width or height the text gives keeps the picture's proportions for the other.
    if (image.width() > 0 && image.height() > 0) {
      size = QSizeF(image.width(), image.height());
    } else if (image.width() > 0 && size.width() > 0) {
      // A 200 by 100 picture with only a width of 50 given becomes 50 by 25.
      size = QSizeF(image.width(), size.height() * image.width() / size.width());
    } else if (image.height() > 0 && size.height() > 0) {
      size = QSizeF(size.width() * image.height() / size.height(), image.height());
    }
    // Sizes so far count 96 to the inch. On a 1200 dpi printer the factor is 12.5, so 50 becomes
    // 625.
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    return device ? size * (device->logicalDpiY() / kDefaultDpi) : size;
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                  const QTextFormat& format) override {
    const QImage picture = imageOf(document, format.toImageFormat());
    if (picture.isNull()) {
      painter->drawRect(rect.adjusted(0, 0, -1, -1));
      return;
    }
    painter->drawImage(rect, picture);
  }
};

}  // namespace

void registerInlineImages(QAbstractTextDocumentLayout& layout) {
  // The layout is the handler's parent and deletes it.
  layout.registerHandler(QTextFormat::ImageObject, new ImageObject(&layout));
}

#include "InlineImages.moc"
