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

}  // namespace kelpo::core
