// Small helpers the screens share on their controls.
#pragma once

#include "platform/widgets/ImageList.h"

class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kelpo::widgets {
class DBEdit;
class MaskEdit;
}  // namespace kelpo::widgets

namespace kelpo::ui {

inline constexpr int HORIZONTAL_PADDING = 8;

// Lays the contents out again and scrolls to the top.
void forceScrollUpdate(QAbstractScrollArea* controle);
// The drop-down list as wide as the widest item plus 8 (and a scroll bar
// when not every item shows); never narrower than it is.
void dropDownAutoWidth(QComboBox* combo);
void loadIconOnImage(const widgets::ImageList& lista, int indice, QLabel* imagem);
// A positive integer left-padded with zeros to `tamanho` digits.
void PreencherComZeros(QLineEdit* objeto, int tamanho);
void PreencherComZeros(widgets::MaskEdit* objeto, int tamanho);
// The field of a data edit being changed, padded to the field's size.
void CompletarComZeros(widgets::DBEdit* campo);

}  // namespace kelpo::ui
