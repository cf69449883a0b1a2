#include "core/dictionary/Campo.h"

namespace kelpo::core {

TCampo::TCampo(const QString& nome, const QString& descricao, TTipo tipo, TNulo nulo,
               const QString& valorDefault, const TCampoExtras& extras)
    : nome_(nome),
      descricao_(descricao),
      tipo_(tipo),
      default_(valorDefault),
      put_(extras.put),
      nameCampoPai_(extras.nameCampoPai),
      nameCheck_(extras.nameCheck),
      tipoElemento_(extras.tipoElemento) {
  if (isAutoIncremento(tipo)) {
    nulo_ = tcNotNull;
  } else if (tipo == tcTimeStamp) {
    // Timestamps are always created nullable, whatever is declared.
    tamanho_ = 6;
    nulo_ = tcNull;
  } else {
    nulo_ = nulo;
  }
}

TCampo::TCampo(const QString& nome, const QString& descricao, TTipo tipo, int tamanho, TNulo nulo,
               const QString& valorDefault, const TCampoExtras& extras)
    : TCampo(nome, descricao, tipo, nulo, valorDefault, extras) {
  tamanho_ = tamanho;
}

TCampo::TCampo(const QString& nome, const QString& descricao, TTipo tipo, int tamanho, int precisao,
               TNulo nulo, const QString& valorDefault, const TCampoExtras& extras)
    : TCampo(nome, descricao, tipo, tamanho, nulo, valorDefault, extras) {
  precisao_ = precisao;
}

TCampo::TCampo(const QString& nome, const QString& titulo, const QString& descricao, TTipo tipo, int tamanho,
               int precisao, TNulo nulo, const QString& valorDefault, const TCampoExtras& extras)
    : TCampo(nome, descricao, tipo, tamanho, precisao, nulo, valorDefault, extras) {
  titulo_ = titulo;
}

std::unique_ptr<TCampo> TCampo::clone() const {
  auto copia = std::make_unique<TCampo>(nome_, descricao_, tipo_, tamanho_, precisao_, nulo_, default_);
  // A copy of a secret (a history or staging table) is as secret as its source.
  copia->setSegredo(segredo_);
  return copia;
}

TFieldExpression::TFieldExpression(const QString& expressao, const QString& alias, const QString& descricao,
                                   TTipo tipo, int tamanho, int precisao)
    : nome_(expressao),
      alias_(alias.isEmpty() ? expressao : alias),
      descricao_(descricao),
      tipo_(tipo),
      tamanho_(tamanho),
      precisao_(precisao) {}

}  // namespace kelpo::core
