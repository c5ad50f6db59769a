/*
 * Turns 3DS designs into QR codes and QR codes back into designs. Going out, entries are grouped
 * into whole designs (a pro design needs its four parts side by side) and are then shown in the
 * code window or gathered on a sheet for export. Coming in, a picture is decoded, its codes are
 * read, and their designs go to the Design View or the collection once the 3DS game is in use. The
 * player's names, kept in the options, go into the codes made; the hub holds the one code window
 * and the one names dialog, and a change of names is passed to the open code window. The Wire
 * functions connect the windows' signals to these routes.
 */
#include "app/composition/qr_flow.h"

#include <QFileInfo>
#include <QLocale>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/main_window/frm_main.h"
#include "app/qr_code/dlg_names.h"
#include "app/qr_code/frm_qr_code.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/notice.h"
#include "app/widgets/window_place.h"
#include "core/design/current_design.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// A view of the entries in use, cut to Count(), not a copy: it must not be kept across a change of
// the collection.
std::span<const DesignEntry> EntriesHeld(const WindowHub& hub) {
  return hub.ws.Collection.Entries().first(static_cast<std::size_t>(hub.ws.Collection.Count()));
}

// The entries of the design around entry `index` of `entries`, or a message saying why none.
std::vector<DesignEntry> DesignEntriesAround(WindowHub& hub, std::span<const DesignEntry> entries,
                                             std::size_t index) {
  std::vector<DesignEntry> design;
  // DesignAround gives the places of the parts that belong with `index`, or none when a part lacks
  // its neighbours. For a pro design held at entries 4 to 7, asking for 6 yields all four, copied
  // in order. Callers need only test for an empty result, as the message has been shown by then.
  for (const std::size_t i : new_leaf::DesignAround(entries, index)) design.push_back(entries[i]);
  if (design.empty()) {
    hub.services.messages.Show(QStringLiteral(
        "This is one part of a pro design, whose QR codes hold all four parts, and its other "
        "parts are not beside it in the collection (parts 1 to 4 in order). Keep the four parts "
        "together to show their codes."));
  }
  return design;
}

// Whether the 3DS game is in use, or now is: asked while another is.
bool InNewLeaf(WindowHub& hub) {
  if (hub.ws.GameInUse == DesignGame::NewLeaf) return true;
  const QString inUse = QString::fromUtf8(DesignGameName(hub.ws.GameInUse).data());
  if (hub.services.messages.Ask(
          kNewLeafDesignsQuestion.arg(inUse), QMessageBox::Yes | QMessageBox::Cancel,
          {{QMessageBox::Yes, QStringLiteral("&Switch Games")}}) != QMessageBox::Yes) {
    return false;
  }
  const std::string_view wanted = DesignGameName(DesignGame::NewLeaf);
  const std::span<const Game* const> games = hub.Gaming.Games();
  // GameFlow::Choose takes a place in the Games() list, not a DesignGame, so the place is looked
  // up by name. Its answer is passed on: a switch that did not happen reads as false, and the
  // caller opens nothing.
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i]->Name() == wanted) return hub.Gaming.Choose(i);
  }
  hub.services.messages.Show(
      QStringLiteral("The Game menu does not offer New Leaf (3DS QR codes) yet: nothing was "
                     "opened."));
  return false;
}

}  // namespace

// Until names have been saved this gives a default Player, so codes can be made before the names
// dialog was ever used.
new_leaf::Player PlayerOf(const Services& services) {
  return services.options.NewLeafPlayer().value_or(new_leaf::Player{});
}

void ShowQrCode(WindowHub& hub, std::vector<DesignEntry> entries) {
  // The design is made here to find out whether a code is possible and to get the title for the
  // file name. This comes before the old window is deleted, so a refused design leaves the codes
  // on show untouched.
  const Result<new_leaf::Design> design =
      new_leaf::DesignOfEntries(entries, PlayerOf(hub.services));
  if (!design) {
    hub.services.messages.Show(
        Sentence(QStringLiteral("There is no QR code to show: ") + Text(design.Error().reason)));
    return;
  }
  // Only one code window exists at a time. Deleting a null pointer does nothing, so the first call
  // needs no test. `entries` is moved into the new window on the next line and must not be read
  // after that.
  delete hub.QrCode.data();
  auto* window = new frmQrCode(hub.services, std::move(entries), PlayerOf(hub.services));
  window->FileStem = FileNameOf(Text(design.Value().title), QStringLiteral("design"));
  QObject::connect(window, &frmQrCode::NamesRequested, window, [&hub] { ShowNamesDialog(hub); });
  hub.QrCode = window;
  PlaceBeside(window, &hub.Main());
  BringToFront(window);
  // Asked for after the window is stored in hub.QrCode, so that the dialog opens over it and the
  // names chosen reach it through SetPlayer.
  if (!hub.services.options.NewLeafPlayer()) ShowNamesDialog(hub);
}

void ShowQrCodeOfDesignView(WindowHub& hub) {
  const DesignEntry shown = CurrentDesign(hub.ws).AsEntry();
  const int followed = CurrentDesign(hub.ws).Entry();
  // A part opened from no entry has no others: ShowQrCode says so.
  if (shown.Part == 0 || followed < 0) {
    ShowQrCode(hub, {shown});
    return;
  }
  // The other parts from the entries it was opened among, this one as it is now.
  std::vector<DesignEntry> entries(EntriesHeld(hub).begin(), EntriesHeld(hub).end());
  // The whole collection is copied so that the part as edited can take its entry's place for the
  // search. The codes then show unsaved changes, while the collection itself keeps the old part.
  entries[static_cast<std::size_t>(followed)] = shown;
  std::vector<DesignEntry> design =
      DesignEntriesAround(hub, entries, static_cast<std::size_t>(followed));
  if (!design.empty()) ShowQrCode(hub, std::move(design));
}

void ShowQrCodeOfEntry(WindowHub& hub, int index) {
  std::vector<DesignEntry> design =
      DesignEntriesAround(hub, EntriesHeld(hub), static_cast<std::size_t>(index));
  if (!design.empty()) ShowQrCode(hub, std::move(design));
}

void ShowNamesDialog(WindowHub& hub) {
  // A second request raises the dialog that is already open, which keeps what has been typed
  // there.
  if (hub.Names) {
    BringToFront(hub.Names);
    return;
  }
  QWidget* over = hub.QrCode ? static_cast<QWidget*>(hub.QrCode.data()) : &hub.Main();
  auto* dialog = new dlgNames(PlayerOf(hub.services), over);
  QObject::connect(dialog, &dlgNames::NamesChosen, dialog, [&hub](const new_leaf::Player& player) {
    hub.services.options.KeepNewLeafPlayer(player);
    // Tested when the names are chosen, not when the dialog opens, because the code window may
    // have been closed or replaced in between. The names are saved either way.
    if (hub.QrCode) hub.QrCode->SetPlayer(player);
  });
  hub.Names = dialog;
  // QDialog::open returns at once, so the names arrive later through NamesChosen, and the dialog
  // has to be made with new to outlive this function.
  dialog->open();
}

void ExportQrSheet(WindowHub& hub) {
  const std::span<const DesignEntry> entries = EntriesHeld(hub);
  std::vector<SheetCode> codes;
  int designs = 0;
  QStringList without;  // the entries of no code, and why
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Parts 2 to 4 are passed over because part 1 brings them along: a pro design at entries 10 to
    // 13 is handled once, at 10, and counts as one design.
    if (entries[i].Game != DesignGame::NewLeaf || entries[i].Part > 1) continue;
    std::vector<DesignEntry> design;
    for (const std::size_t at : new_leaf::DesignAround(entries, i)) design.push_back(entries[at]);
    // The lone part is passed on so that DesignOfEntries supplies the reason for refusing it,
    // which then appears in the list of entries without a code.
    if (design.empty()) design.push_back(entries[i]);  // a part alone: refused below
    const Result<new_leaf::Design> made = new_leaf::DesignOfEntries(design, PlayerOf(hub.services));
    // A failure to make the design is carried over into the second result, so one test below
    // covers both steps and one bad entry does not stop the sheet.
    const Result<std::vector<SheetCode>> its =
        made ? SheetCodesOf(made.Value()) : Result<std::vector<SheetCode>>(made.Error());
    if (!its) {
      without << QStringLiteral("entry %1: %2").arg(i + 1).arg(Text(its.Error().reason));
      continue;
    }
    codes.insert(codes.end(), its.Value().begin(), its.Value().end());
    // Counts designs, not codes, as one design may add several codes to the sheet; the title is
    // made from this number.
    ++designs;
  }
  if (codes.empty()) {
    hub.services.messages.Show(QStringLiteral(
        "The collection holds no design of New Leaf (3DS QR codes) whose QR code can be made: "
        "there is no sheet to save."));
    return;
  }
  const PaperSize paper = LocalePaper(QLocale::system());
  const QString title = CodeSheetTitle(designs);
  // The two functions refer to local variables here, so they are valid only until this function
  // returns. Entries left out are reported after the export, when the dialog is out of the way.
  ExportChartDocument(hub.services, {.what = QStringLiteral("The sheet of QR codes"),
                                     .dialogTitle = QStringLiteral("QR Sheet"),
                                     .fileName = QStringLiteral("QR codes.pdf"),
                                     .pdf = [&] { return CodeSheetPdf(codes, paper, title); },
                                     .png = [&] { return PngBytes(CodeSheetImage(codes)); }});
  if (!without.isEmpty()) {
    hub.services.messages.Show(
        Sentence(QStringLiteral("These have no code on the sheet: ") + without.join("; ")));
  }
}

void ChooseAndOpenQrCode(WindowHub& hub) {
  Services& services = hub.services;
  FileDialogRequest request;
  request.title = QStringLiteral("Open QR Code");
  QStringList patterns;
  // The patterns come from the decoder, so the filter offers what it says it can read: the
  // extensions png and jpg give "Pictures (*.png *.jpg)".
  for (const QString& extension : services.decoder.Extensions()) {
    patterns << QStringLiteral("*.") + extension;
  }
  request.nameFilters = {QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))),
                         QStringLiteral("All files (*)")};
  request.startFolder = services.folders.StartFolder(Folders::Kind::Pictures);
  const std::optional<QString> path = services.dialogs.Run(request);
  if (!path) return;
  services.folders.Remember(Folders::Kind::Pictures, *path);
  OpenQrCodeFile(hub, *path);
}

void OpenQrCodeFile(WindowHub& hub, const QString& path) {
  const Result<QImage> picture = hub.services.decoder.Decode(path);
  // A file that is no readable picture is reported here, with the decoder's reason; a picture
  // without codes goes on as an empty list, for which OpenCodeReadings has its own message.
  if (!picture) {
    hub.services.messages.Show(QStringLiteral("%1 cannot be read as a picture: %2.")
                                   .arg(QuotedPath(path), ReasonClause(picture.Error())));
    return;
  }
  OpenCodeReadings(hub, path, new_leaf::ReadDesignCodes(picture.Value()));
}

void OpenCodeReadings(WindowHub& hub, const QString& path,
                      const std::vector<new_leaf::CodeReading>& readings) {
  Services& services = hub.services;
  if (readings.empty()) {
    services.messages.Show(QStringLiteral("%1 shows no QR code that could be read: nothing was "
                                          "opened. A photograph reads best straight on, sharp "
                                          "and evenly lit, with the code's white border.")
                               .arg(QuotedPath(path)));
    return;
  }
  std::vector<DesignEntry> entries;
  QStringList none;
  // Each reading is either a design or an error. Failed ones are set aside with their place among
  // all codes, counted from 1, so a bad second code of three is called Code 2 and the other two
  // still open. One design may give several entries, as a pro design does with its parts.
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (!readings[i]) {
      none << QStringLiteral("Code %1 is no design: %2.")
                  .arg(i + 1)
                  .arg(Text(readings[i].Error().reason));
      continue;
    }
    for (const DesignEntry& entry : new_leaf::EntriesOfDesign(readings[i].Value())) {
      entries.push_back(entry);
    }
  }
  const QString noneText = none.join(QLatin1Char(' '));
  if (entries.empty()) {
    services.messages.Show(
        QStringLiteral("%1 holds no design. %2").arg(QuotedPath(path), noneText));
    return;
  }
  // The switch of games is asked for only once there is something to open, so a picture without
  // designs never leads to that question. If it is declined, the collection and the Design View
  // stay as they are.
  if (!InNewLeaf(hub)) return;
  // A single entry is opened in the Design View and not added to the collection; several cannot be
  // shown there together, so they are appended.
  if (entries.size() == 1) {
    OpenDesignInDesignView(hub, entries.front());
  } else {
    int added = 0;
    for (const DesignEntry& entry : entries) {
      // Adding stops at the first refusal and what went in before stays: with four entries and
      // room for two, `added` is 2 and the text goes on to say why the others were left out.
      if (!hub.ws.Collection.Append(entry)) break;
      ++added;
    }
    ShowCollectionWindow(hub);
    if (hub.Collection) hub.Collection->Select(hub.ws.Collection.Count() - 1);
    const QString what =
        added == 1 ? QStringLiteral("1 design was") : QStringLiteral("%1 designs were").arg(added);
    QString text = QStringLiteral("%1 added to the collection from the QR codes of %2.")
                       .arg(what, QuotedPath(path));
    if (added < static_cast<int>(entries.size())) {
      text += QStringLiteral(" The others were not: %1.").arg(Text(FullCollectionReason()));
    }
    // The notice on the collection window is enough when everything fitted. A shortfall is also
    // shown as a message, so that it is not overlooked.
    if (hub.Collection) Notice::Show(hub.Collection, text);
    if (added < static_cast<int>(entries.size())) services.messages.Show(text);
  }
  if (!none.isEmpty()) services.messages.Show(noneText);
}

void WireQrCodes(WindowHub& hub) {
  frmMain& main = hub.Main();
  // The menu items are made before their signals are connected. `main` is the context of both
  // connections, which end with it; `hub` is held by reference and must last as long.
  main.OfferQrCodeItems();
  QObject::connect(&main, &frmMain::OpenQrCodeRequested, &main,
                   [&hub] { ChooseAndOpenQrCode(hub); });
  QObject::connect(&main, &frmMain::NamesRequested, &main, [&hub] { ShowNamesDialog(hub); });
}

void WireQrCodes(WindowHub& hub, frmTemplate* view) {
  QObject::connect(view, &frmTemplate::QrCodeRequested, view,
                   [&hub] { ShowQrCodeOfDesignView(hub); });
}

void WireCollectionQrCodes(WindowHub& hub) {
  // hub.Collection must already hold the window, as it is both sender and context here. The
  // connections go with that window, so a new one has to be wired again.
  QObject::connect(hub.Collection, &frmACS::QrCodeRequested, hub.Collection,
                   [&hub](int index) { ShowQrCodeOfEntry(hub, index); });
  QObject::connect(hub.Collection, &frmACS::QrSheetRequested, hub.Collection,
                   [&hub] { ExportQrSheet(hub); });
}

}  // namespace tessilo
