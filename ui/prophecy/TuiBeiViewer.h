#pragma once
// The 推背图 viewer: one image and its text at a time, stepped through the 60 in a ring with "<<"
// and ">>", or picked from the list. It opens on the image it is given and hands back the last.

#include "ui/platform/Dialog.h"

#include <memory>

class ImageControl;
class JpegPicture;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

class TuiBeiViewer final : public Dialog {
  Q_OBJECT

 public:
  // imageIndex: 0..59, the image number less one; line, when given, is selected in its text.
  explicit TuiBeiViewer(int imageIndex, int line = -1, QWidget* parent = nullptr);
  ~TuiBeiViewer() override;

  // The image shown last.
  int imageIndex() const { return m_imageIndex; }

 private:
  void onShown();
  void showImage();
  void showNext();
  void showPrevious();
  void onClosing();

  ImageControl* m_picture;
  QPlainTextEdit* m_text;
  QComboBox* m_imageList;
  QToolButton* m_previousButton;
  QToolButton* m_nextButton;
  std::unique_ptr<JpegPicture> m_jpeg;
  int m_imageIndex;
  int m_lineToShow;
};
