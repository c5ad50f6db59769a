// Picture intake on the source thumbnail: a file (left), the clipboard (right), or the picture
// held last reduced again (any other button); and pictures from outside, taken in the same
// way. A failure is returned as a Failure whose reason the failure trap (Trapped) shows as its
// second message: a phrase ("the clipboard holds no picture"), or the path and the decoder's
// reason as a sentence, bare when the decoder's is.
#include <QRadioButton>
#include <QStringList>

#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/wait_cursor.h"
#include "core/intake/start_picture.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

// "All Valid Image Types" shows every extension the decoder reads, the four usual ones first;
// then each of the four alone, and all files.
QString PictureFilter(const PictureDecoder& decoder) {
  QStringList patterns = {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                          QStringLiteral("*.ico")};
  QStringList more;
  for (const QString& extension : decoder.Extensions()) {
    const QString pattern = QStringLiteral("*.") + extension;
    if (!patterns.contains(pattern)) more << pattern;
  }
  more.sort();
  return QStringLiteral("All Valid Image Types|") + (patterns + more).join(QLatin1Char(';')) +
         QStringLiteral("|*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif|*.ico|*.ico|All files|*.*");
}

}  // namespace

Result<void> frmMain::SourceMouseDown(int button) {
  if (button == kLeftButton) {
    CdlgEx& dialog = dialog_;
    Folders& folders = services_.folders;
    dialog.CancelError = false;
    dialog.Filter = PictureFilter(services_.decoder);
    dialog.InitDir = folders.StartFolder(Folders::Kind::Pictures);
    dialog.ShowOpen();
    if (dialog.FileName.isEmpty()) return {};
    folders.Remember(Folders::Kind::Pictures, dialog.FileName);
    return TakePictureFile(dialog.FileName);
  }
  if (button == kRightButton) {
    return TakePictureData(services_.clipboard.Image(), "the clipboard holds no picture");
  }
  if (!heldPicture_.IsNull()) return ReduceHeldPicture();
  return {};
}

void frmMain::OpenPictureFile(const QString& path) {
  Trapped([&] { return TakePictureFile(path); });
}

void frmMain::TakePicture(const QImage& picture) {
  Trapped([&] { return TakePictureData(picture, "the dropped data holds no picture"); });
}

namespace {

Failure NotTakenIn(const QString& path, const Failure& why) {
  Failure failure = FailureOf(
      why.kind,
      QStringLiteral("%1 could not be taken in.\n%2").arg(QuotedPath(path), Sentence(why)));
  failure.bare = why.bare;  // its sentence ends as the decoder's does
  return failure;
}

}  // namespace

// A file is held as its bytes and read again for each reduction (HoldPictureFile): its first
// reduction, or its preview for Choose Square, refuses a file cut or damaged before anything
// changes.
Result<void> frmMain::TakePictureFile(const QString& path) {
  Result<HeldPicture> held = [&] {
    const WaitCursor wait;
    return HoldPictureFile(services_.decoder, path);
  }();
  if (!held) return NotTakenIn(path, held.Error());
  const Result<bool> taken = HoldPicture(std::move(held).Value());
  if (!taken) return NotTakenIn(path, taken.Error());
  if (taken.Value()) heldPictureFile_ = path;
  return {};
}

// A picture given as data has no file to read again: its pixels are held.
Result<void> frmMain::TakePictureData(QImage picture, const char* missing) {
  if (picture.isNull()) return Failure{FailureKind::Invalid, missing};
  const Result<bool> taken = HoldPicture(HoldPictureData(std::move(picture)));
  if (!taken) return taken.Error();
  if (taken.Value()) heldPictureFile_.clear();
  return {};
}

Result<void> frmMain::ReduceHeldPicture() {
  const Result<PictureWithTransparency> reduced = ReducedHeldPicture(fit_, chosenSquare_);
  if (!reduced) return reduced.Error();
  ShowSource(reduced.Value().picture, reduced.Value().transparent);
  ShowWhoseResults();
  return {};
}

// A held file changed or gone since it was opened is refused here (ReduceHeldPicture), before
// anything shown changes.
Result<PictureWithTransparency> frmMain::ReducedHeldPicture(PictureFit fit,
                                                            const QRect& square) const {
  const WaitCursor wait;
  return ReduceHeldPictureWithAlpha(heldPicture_, optStretch->isChecked(), fit,
                                    ToPictureRect(square));
}

void frmMain::ShowSource(const PackedPicture& source, const TransparentCells& transparent) {
  source_ = source;
  sourceTransparent_ = transparent;
  picTureD[0]->SetPicture(ShownSource());
  picTureD[0]->Present();
}

void frmMain::ShowStartPicture() {
  ShowSource(StartPicture());
}

}  // namespace tessilo
