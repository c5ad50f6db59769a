#include "app/help/frm_help.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/widgets/keyboard.h"

namespace tessilo {

QString HowToUseHtml() {
  return QStringLiteral(
      "<h2>How to use Tessilo</h2>"
      "<p>Tessilo turns a picture into a 32 &times; 32 design that you copy into Animal "
      "Crossing one cell at a time.</p>"

      "<h3>1. Take a picture</h3>"
      "<p>The small square at the top left of the main window (&ldquo;Original&rdquo;) is "
      "where pictures come in. Each mouse button does something else:</p>"
      "<ul>"
      "<li><b>Left click</b>: choose a picture file (JPEG, PNG, BMP, GIF, ICO and more). The "
      "same as <b>File &rarr; Open Picture&hellip;</b> or <b>Ctrl+O</b>.</li>"
      "<li><b>Right click</b>: take the picture you copied to the clipboard. The same as "
      "<b>File &rarr; Paste Picture</b> or <b>Ctrl+V</b>.</li>"
      "<li><b>Middle click</b>: shrink the last picture again, for instance after you switched "
      "between &ldquo;Stretch it&rdquo; and &ldquo;Center it&rdquo;.</li>"
      "</ul>"
      "<p>You can also drop a picture, or a picture file, anywhere on the main window, or open "
      "a picture with Tessilo from your file manager.</p>"
      "<p>The picture is shrunk to 32 &times; 32. A tiny picture (32 &times; 32 or smaller) "
      "sits in the middle of a white square, or fills it when &ldquo;Stretch it&rdquo; is "
      "chosen.</p>"
      "<p>A larger picture is squeezed whole into the square (<b>Picture &rarr; "
      "Stretch</b>), so a wide one comes out narrow. <b>Picture &rarr; Crop to Square</b> takes "
      "the largest square in its middle, and <b>Picture &rarr; Choose Square&hellip;</b> lets "
      "you move and resize the square on the picture yourself (<b>Enter</b> takes it, "
      "<b>Escape</b> changes nothing). The choice is applied to the picture at once and to "
      "every picture after it; with Choose Square each new picture asks for its square.</p>"

      "<h3>2. Convert</h3>"
      "<p><b>Closest Color</b> gives every cell the nearest colour of each palette; "
      "<b>Semi-Random (Speckly)</b> mixes the two nearest colours in a speckled pattern. Both "
      "are in the <b>Convert</b> menu too, beside two more: <b>Perceptual Closest</b> picks the "
      "colour that looks nearest to the eye, and <b>Error Diffusion</b> mixes neighbouring "
      "cells so that, seen from a little farther away, they come closer to the picture. The "
      "16 squares on the right show your picture in "
      "the game's 16 palettes. The text under the buttons names the two palettes that fit "
      "best, and their squares get an orange frame. The &ldquo;Colors&rdquo; box switches between "
      "four measured colour tables of the "
      "game.</p>"
      "<p>For a design that goes into the game, choose <b>Colors &rarr; Game Data</b>, best "
      "with <b>Perceptual Closest</b>: these are the game's own colours, read from its data. "
      "The four measured tables are off from them, by 4.5 to 28 on average and by far more in "
      "places, so a design converted in one of them looks different in the game.</p>"

      "<h3>3. Open a result</h3>"
      "<p>Click a result to open it in the Design View: every cell shows its colour and its "
      "colour number, and the legend beside the grid shows the palette. Right-click a result "
      "to copy it to the clipboard. The &ldquo;Design View Options&rdquo; on the main window "
      "(cell size, gap, numbers, printer-friendly look, quarter lines, colours, little "
      "pictures) apply the next time the design is drawn: press <b>Refresh</b>.</p>"

      "<h3>4. Touch it up</h3>"
      "<p>Pick a colour in the column beside the legend, or right-click a cell to pick its "
      "colour. Then click cells with <b>Single</b>, <b>Fill</b> or <b>Line</b> (click where the "
      "line starts, then where it ends). <b>Clear</b> paints everything, the mirror buttons "
      "flip the design, and <b>Undo</b> (<b>Ctrl+Z</b>) takes back the last change. Untick a "
      "colour in the legend to hide its cells, so that you can copy one colour at a time. "
      "Double-click the background or a quarter line to try a random colour.</p>"

      "<h3>5. Keep it</h3>"
      "<p>Double-click the little picture under the legend: the design joins your collection "
      "under a name like &ldquo;temp 3 5 1 9 2&rdquo;.</p>"

      "<h3>6. Collect</h3>"
      "<p><b>Show ACS Form</b> (<b>Window &rarr; Collection</b>) lists your collection: "
      "rename, move, remove, or reopen a design in the Design View. <b>Save ACS</b> and "
      "<b>Load ACS</b> (<b>File &rarr; Save Collection As&hellip;</b> and <b>File &rarr; Open "
      "Collection&hellip;</b>) write and read &ldquo;.acs&rdquo; files; an &ldquo;.acs&rdquo; "
      "file dropped on the main window is opened too. <b>File &rarr; Save Collection</b> "
      "(<b>Ctrl+S</b>) saves to the file you last opened or saved, and asks for a name only the "
      "first time.</p>"
      "<p><b>Show Palette Form</b> (<b>Window &rarr; Palette Viewer</b>) shows all 240 "
      "colours. Double-click one to keep the conversions from using it; <b>Make All "
      "Valid</b> allows them all again.</p>"

      "<h3>Print and export the chart</h3>"
      "<p>Under <b>Refresh</b> in the Design View: <b>Print&hellip;</b> (<b>Ctrl+P</b>) shows "
      "the chart's page and prints it: the numbered grid with the row and column numbers, the "
      "legend with every colour's RGB values and how many cells use it, the palette, the "
      "colour set and the little picture. <b>Export Chart&hellip;</b> (<b>Ctrl+E</b>) saves "
      "it as a PDF or a PNG, by the file type; <b>Copy Chart</b> puts it on the clipboard. The "
      "chart is black numbers on white; tick <b>In colour</b> for the cells' colours. Colours "
      "hidden in the legend stay hidden on the chart. <b>Save Picture&hellip;</b> saves the "
      "design itself as a PNG picture of 32 &times; 32 pixels, or larger (pick the size as the "
      "file type).</p>"

      "<h3>With the keyboard</h3>"
      "<ul>"
      "<li><b>Tab</b> moves from control to control, the picture squares included; the "
      "square you are on gets a blue frame. On a square, <b>Space</b> or <b>Enter</b> is a "
      "left click and the <b>menu key</b> or <b>Shift+F10</b> a right click.</li>"
      "<li><b>Ctrl+O</b> opens a picture, <b>Ctrl+V</b> pastes one, <b>Ctrl+S</b> saves the "
      "collection and <b>Ctrl+Shift+S</b> saves it under a new name; <b>Ctrl+Q</b> quits and "
      "<b>F1</b> shows this help.</li>"
      "<li>In the Design View, <b>Ctrl+P</b> prints the chart and <b>Ctrl+E</b> exports it.</li>"
      "<li><b>Escape</b> closes the Design View, the collection, the Palette Viewer and this "
      "window. In the collection, <b>Enter</b> in the name box changes the name (16 "
      "characters at most).</li>"
      "</ul>");
}

frmHelp::frmHelp(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmHelp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("How to Use Tessilo"));
  CloseOnEscape(this);
  auto* layout = new QVBoxLayout(this);
  Text = new QTextBrowser(this);
  Text->setHtml(HowToUseHtml());
  layout->addWidget(Text);
  resize(460, 560);
}

}  // namespace tessilo
