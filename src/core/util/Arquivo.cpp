#include "core/util/Arquivo.h"

namespace kelpo::core {

TArquivo::TArquivo(const QString& nomeArquivo) : arquivo_(nomeArquivo, rtl::TextEncoding::Windows1252) {}

TArquivo::~TArquivo() {
  try {
    close();
  } catch (...) {  // a destructor cannot report it; close() does
  }
}

void TArquivo::add(const QString& texto, bool quebrarLinha) {
  if (quebrarLinha)
    arquivo_.WriteLine(texto);
  else
    arquivo_.Write(texto);
  ++fCount;
}

void TArquivo::addStrings(const rtl::TStringList& linhas) {
  for (int i = 0; i < linhas.Count(); ++i) arquivo_.WriteLine(linhas[i]);
}

void TArquivo::close() {
  if (fechado_) return;
  fechado_ = true;
  arquivo_.Close();
}

}  // namespace kelpo::core
