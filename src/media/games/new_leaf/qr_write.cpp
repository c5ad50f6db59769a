/*
 * Turns a design's bytes into QR codes with libqrencode and paints them as grayscale pictures.
 * DesignCodePicture gets the bytes from WriteDesign, DesignCodes picks one code or four by their
 * number and checks the version that came out, and CodePicture scales each code. Library objects
 * are held by unique_ptr with their own free functions, and ModulesOf copies the modules out
 * before those run.
 */
#include "media/games/new_leaf/qr_write.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace tessilo::new_leaf {

namespace {

struct CodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};
struct ListFree {
  void operator()(QRcode_List* list) const { QRcode_List_free(list); }
};
struct StructFree {
  void operator()(QRinput_Struct* s) const { QRinput_Struct_free(s); }
};

// Reads errno at once, so callers clear it before their first library call; otherwise the text
// could name an older error.
Failure NotEncoded(const char* what) {
  return {FailureKind::Unwritable, std::string("the QR code could not be made (") + what + ": " +
                                       std::strerror(errno) + ")"};
}

QrModules ModulesOf(const QRcode& code) {
  QrModules modules{code.version, code.width, {}};
  modules.dark.resize(static_cast<std::size_t>(code.width) * code.width);
  // In libqrencode's module bytes bit 0 is the colour, 1 for dark; the other bits are dropped.
  for (std::size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = (code.data[i] & 1) != 0;
  return modules;
}

Result<std::vector<QrModules>> NormalCode(const std::vector<std::uint8_t>& bytes) {
  errno = 0;
  const std::unique_ptr<QRcode, CodeFree> code(QRcode_encodeData(
      static_cast<int>(bytes.size()), bytes.data(), kNormalVersion, QR_ECLEVEL_M));
  if (!code) return NotEncoded("QRcode_encodeData");
  return std::vector<QrModules>{ModulesOf(*code)};
}

Result<std::vector<QrModules>> ProCodes(const std::vector<std::uint8_t>& bytes) {
  errno = 0;
  const std::unique_ptr<QRinput_Struct, StructFree> inputs(QRinput_Struct_new());
  if (!inputs) return NotEncoded("QRinput_Struct_new");
  for (int part = 0; part < kProParts; ++part) {
    QRinput* input = QRinput_new2(kProVersion, QR_ECLEVEL_M);
    if (!input) return NotEncoded("QRinput_new2");
    // Part 3 covers bytes 1620 to 2159, so the caller must have checked for 2160 bytes. A
    // successful append gives the input to the struct, which then frees it; an input that was not
    // taken is freed here.
    if (QRinput_append(input, QR_MODE_8, kProCodeBytes, bytes.data() + part * kProCodeBytes) != 0 ||
        QRinput_Struct_appendInput(inputs.get(), input) < 0) {
      QRinput_free(input);
      return NotEncoded("QRinput_append");
    }
  }
  // The parity byte (the XOR of every byte) and the headers, sequence 0..3 of 4.
  if (QRinput_Struct_insertStructuredAppendHeaders(inputs.get()) != 0) {
    return NotEncoded("QRinput_Struct_insertStructuredAppendHeaders");
  }
  const std::unique_ptr<QRcode_List, ListFree> list(QRcode_encodeInputStructured(inputs.get()));
  if (!list) return NotEncoded("QRcode_encodeInputStructured");
  std::vector<QrModules> codes;
  for (const QRcode_List* entry = list.get(); entry; entry = entry->next) {
    codes.push_back(ModulesOf(*entry->code));
  }
  return codes;
}

int ModulePixels(int side) {
  const int whole = side + 2 * kQuietModules;
  // Rounds the division up, so the picture is never narrower than kCameraPixels. Side 93 makes 101
  // with the quiet zone: (700 + 100) / 101 = 7 pixels a module, 707 in all; side 89 makes 97, so 8
  // pixels and 776.
  return (kCameraPixels + whole - 1) / whole;
}

}  // namespace

Result<std::vector<QrModules>> DesignCodes(const std::vector<std::uint8_t>& bytes) {
  // This failure stands unless one of the two sizes below replaces it.
  Result<std::vector<QrModules>> codes = Failure{
      FailureKind::Invalid, "a design's code holds 620 bytes, or 2160 in four codes; these are " +
                                std::to_string(bytes.size())};
  if (bytes.size() == kNormalDesignBytes) codes = NormalCode(bytes);
  if (bytes.size() == kProDesignBytes) codes = ProCodes(bytes);
  if (!codes) return codes;
  // The library grows the version when the data does not fit; the game wants these.
  const int wanted = bytes.size() == kNormalDesignBytes ? kNormalVersion : kProVersion;
  for (const QrModules& code : codes.Value()) {
    if (code.version != wanted) {
      return Failure{FailureKind::Unwritable, "the QR code came out as version " +
                                                  std::to_string(code.version) + ", not " +
                                                  std::to_string(wanted)};
    }
  }
  return codes;
}

QImage CodePicture(const QrModules& code) {
  const int scale = ModulePixels(code.side);
  const int side = (code.side + 2 * kQuietModules) * scale;
  QImage picture(side, side, QImage::Format_Grayscale8);
  picture.fill(0xFF);
  for (int y = 0; y < code.side; ++y) {
    for (int x = 0; x < code.side; ++x) {
      if (!code.dark[static_cast<std::size_t>(y) * code.side + x]) continue;
      for (int py = 0; py < scale; ++py) {
        // One byte is one pixel in this format, so a module's row is a run of scale zero bytes; at
        // scale 7, module 0 starts at pixel 28.
        std::memset(
            picture.scanLine((y + kQuietModules) * scale + py) + (x + kQuietModules) * scale, 0,
            static_cast<std::size_t>(scale));
      }
    }
  }
  return picture;
}

Result<QImage> DesignCodePicture(const Design& design) {
  const Result<std::vector<std::uint8_t>> bytes = WriteDesign(design);
  if (!bytes) return bytes.Error();
  const Result<std::vector<QrModules>> codes = DesignCodes(bytes.Value());
  if (!codes) return codes.Error();
  if (codes.Value().size() == 1) return CodePicture(codes.Value()[0]);
  std::vector<QImage> pictures;
  for (const QrModules& code : codes.Value()) pictures.push_back(CodePicture(code));
  // DesignCodes lets through codes of one version only, so the pictures share this width.
  const int side = pictures[0].width();
  QImage sheet(2 * side, 2 * side, QImage::Format_Grayscale8);
  sheet.fill(0xFF);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int left = static_cast<int>(i % 2) * side, top = static_cast<int>(i / 2) * side;
    for (int y = 0; y < side; ++y) {
      // Copied row by row, side bytes each, since QImage may pad its rows to a multiple of four
      // bytes.
      std::memcpy(sheet.scanLine(top + y) + left, pictures[i].constScanLine(y),
                  static_cast<std::size_t>(side));
    }
  }
  return sheet;
}

}  // namespace tessilo::new_leaf
