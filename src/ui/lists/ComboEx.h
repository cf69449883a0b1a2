// The entries of an extended combo box as logic fills them: text, image
// index, indent and the entry's object; a screen maps them onto its combo.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <any>
#include <vector>

namespace kelpo::ui {

struct TItemComboEx {
  QString texto;
  int imagem = -1;  // index into the process images; selected and overlay images are the same
  int indentacao = 0;
  std::any objeto;  // a shared_ptr to a TProcesso, TPeriodoPonto or TItem
};

struct TComboEx {
  std::vector<TItemComboEx> itens;
  int itemIndex = -1;
};

// A plain combo box: its items and the chosen one.
struct TComboItens {
  rtl::TStringList items;
  int itemIndex = -1;
};

// Image indexes of the process images.
inline constexpr int IMG_PROCESSO_CALCULADO = 0;
inline constexpr int IMG_PROCESSO_FECHADO = 1;
inline constexpr int IMG_PROCESSO_ALTERADO = 2;
inline constexpr int IMG_PROCESSO_ABERTO = 3;
inline constexpr int IMG_PROCESSO_GRUPO = 4;

}  // namespace kelpo::ui
