// The program's shared image lists, addressed by list and index as the
// screens name them ("image 92 of the icon list"). The pictures are the
// program's own, drawn once on first use; an index a list does not hold
// gives a null icon.
#pragma once

#include "platform/widgets/ImageList.h"

#include <QPixmap>

namespace kelpo::widgets {

enum class Imagens {
  imgIcones,     // general icons: 92 export to a workbook, 134-137 situations, 147 error, 148 warning, 149
                 // finding
  imgButtons,    // 0 close, 1 cancel
  imgCheckBox,   // 0 unticked, 1 ticked, 2 unticked and disabled, 3 ticked and disabled
  imgProcessos,  // process states: 0 open, 1 closed, 2 processed, 3 blocked
  imgOrdem,      // sorted column titles: 0 ascending, 1 descending
  imgESocial,    // the fourteen eSocial record statuses, 0 to 13
};

// Indexes of imgIcones the screens use.
inline constexpr int kIconeExportarExcel = 92;
inline constexpr int kIconeErro = 147;
inline constexpr int kIconeAdvertencia = 148;
inline constexpr int kIconeCritica = 149;
// A person's situation: on leave, active, on vacation, inactive.
inline constexpr int kIconeAfastado = 134;
inline constexpr int kIconeAtivo = 135;
inline constexpr int kIconeFerias = 136;
inline constexpr int kIconeInativo = 137;

const ImageList& imageList(Imagens lista);
QIcon imagem(Imagens lista, int index);

// The glyph strips of the preset button kinds: two images side by side
// (normal, disabled), 18 pixels high (19 for the "all" kind). Names as the
// kinds call them: "BBOK", "BBCANCEL", "BBHELP", "BBYES", "BBNO", "BBCLOSE",
// "BBABORT", "BBRETRY", "BBIGNORE", "BBALL"; null for any other name.
QPixmap glyphKind(const QString& nome);

}  // namespace kelpo::widgets
