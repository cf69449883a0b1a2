// Pictures of a fixed size (photos, logos): the JPEG conversion, the size a
// picture is shown at while the user crops it, and the part of the picture
// a selection frame covers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace kelpo::core {

// The picture stretched to width × height (when both are positive) as a
// JPEG of quality 100.
QByteArray ConvertToJPG(const QImage& imagem, int largura, int altura);

// Whether a file may be offered for cropping: its extension is exactly one
// of .gif, .png, .jpg, .jpeg or .bmp, case ignored.
bool extensaoImagemAceita(const QString& arquivo);

// The size a picture of `natural` size is shown at on a screen of `tela`:
// shrunk by 50 pixels of height at a time to within (tela - (200, 300)),
// grown by 20 at a time to at least `minimo`, keeping its proportions.
QSize tamanhoExibicao(QSize natural, QSize tela, QSize minimo);

// The part of the natural picture under the selection frame (`quadro`, in
// the dialog's coordinates, below a label `alturaRotulo` high) of a picture
// shown at `exibido`.
QRect recorteSelecao(const QRect& quadro, int alturaRotulo, QSize natural, QSize exibido);

// The zone of the selection frame (of size `quadro`) under the point `p`,
// numbered as a keypad: 7 8 9 along the top, 4 5 6 across the middle
// (5 inside), 1 2 3 along the bottom. The edge zones are 5 pixels wide on
// the left and top and 10 on the right and bottom.
int zonaQuadro(QPoint p, QSize quadro);

// The frame after a drag of `delta` that began in `zona` over the frame
// `inicio`: 5 moves it, 7 does nothing, the others size it from that edge or
// corner, the opposite side staying where it was. The asked proportions
// (`razao` = width / height) are kept and the frame is at least 20 high; a
// width or height reaching the shown picture's (`imagem`) takes it, the other
// side following the proportions (the dialog then keeps the frame inside).
QRect redimensionarQuadro(int zona, const QRect& inicio, QPoint delta, double razao, QSize imagem);

}  // namespace kelpo::core
