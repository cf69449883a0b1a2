// White-label pictures: a file beside the program replaces the picture the
// program ships, by base name ("OEM-LOGIN", "OEM-LOGOMARCA").
#pragma once

#include <QString>

class QLabel;

namespace kelpo::ui::shell {

// Loads `pasta`/`base`.JPG, else .BMP, into `imagem`; true when one was
// loaded. Without either (or without a readable picture) `imagem` keeps
// its own. `pasta` empty: the program's folder.
bool loadImageLogo(const QString& base, QLabel* imagem, const QString& pasta = {});
bool carregarLogoProduto(QLabel* imagem);
bool carregarLogomarca(QLabel* imagem);

}  // namespace kelpo::ui::shell
