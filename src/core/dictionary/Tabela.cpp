#include "core/dictionary/Tabela.h"

#include "core/dictionary/DictionaryError.h"

#include <algorithm>

namespace kelpo::core {

TTabela::TTabela(const QString& nome, const QString& descricao, bool lTabelaTemporaria)
    : nome_(nome.toLower()), descricao_(descricao), tabelaTemporaria_(lTabelaTemporaria) {}

TTabela::~TTabela() = default;

TCampo* TTabela::addCampo(std::unique_ptr<TCampo> campo, bool adicional, bool historico) {
  if (campo->getNameCheck().size() > 30)
    throw EDictionaryError(QStringLiteral("Nome check superior ao limite de 30: ") + nome_ + "->" +
                           campo->getNome(true));
  TCampo* c = campo.get();
  if (isAutoIncremento(c->getTipo())) {
    if (incrementalField_)
      throw EDictionaryError(QStringLiteral("A tabela só pode possuir um campo auto-incremento."));
    incrementalField_ = c;
  }
  owned_.push_back(std::move(campo));
  campos_.push_back(c);
  if (historico) {
    if (c->getTipo() == tcAutoInt) c->setTipo(tcInt);
    if (c->getTipo() == tcAutoLongInt) c->setTipo(tcLongInt);
  }
  if (isAutoIncremento(c->getTipo())) setPrimaryKey(QStringList{c->getNome(true)});
  if (adicional) camposAdicionais_.push_back(c);
  return c;
}

void TTabela::addCampos(const TCampos& campos, bool adicional, bool historico) {
  for (TCampo* c : campos) addCampo(c->clone(), adicional, historico);
}

namespace {
TCampo* procurar(const TCampos& campos, const QString& nome) {
  const QString wanted = nome.toLower();
  for (TCampo* c : campos)
    if (c->getNome(true) == wanted) return c;
  return nullptr;
}
}  // namespace

TCampo* TTabela::getCampo(const QString& nome) const {
  return procurar(campos_, nome);
}

TCampo* TTabela::getCampoAdicional(const QString& nome) const {
  return procurar(camposAdicionais_, nome);
}

TCampos TTabela::getCampos(const QStringList& nomes) const {
  TCampos out;
  for (const QString& n : nomes) {
    TCampo* c = getCampo(n);
    if (!c)
      throw EDictionaryError(QStringLiteral("Campo \"%1\" inexistente na tabela \"%2\".").arg(n, nome_));
    out.push_back(c);
  }
  return out;
}

QStringList TTabela::resolver(const QStringList& nomes) const {
  QStringList out;
  for (TCampo* c : getCampos(nomes)) out << c->getNome();
  return out;
}

void TTabela::setPrimaryKey(const QStringList& nomes) {
  pks_ = resolver(nomes);
}

void TTabela::setPrimaryKey(const TCampos& primaryKey) {
  for (TCampo* c : primaryKey) pks_ << resolver({c->getNome()});
}

void TTabela::setPrimaryKeyTabelaHistorica(const QStringList& nomes) {
  pks_ = resolver(nomes);
}

TCampos TTabela::getPrimaryKey(bool incluirAuto) const {
  if (!pks_.empty() || !incluirAuto) return getPrimaryKey();
  for (TCampo* c : campos_)
    if (c->getTipo() == tcAutoInt) return {c};
  return {};
}

void TTabela::addForeignKey(const QStringList& campos, TTabela* tabela, const QStringList& referencias,
                            TFK onDelete, TFK onUpdate, bool pMakeIndex) {
  TForeignKey fk;
  fk.Campos = campos;
  fk.Referencia.Tabela = tabela;
  fk.Referencia.Campos = referencias;
  fk.onDelete = onDelete;
  fk.onUpdate = onUpdate;
  fk.MakeIndex = pMakeIndex;
  addForeignKey(fk);
}

void TTabela::addForeignKey(const TForeignKey& fk) {
  if (fk.Campos.size() != fk.Referencia.Campos.size())
    throw EDictionaryError(
        QStringLiteral("O número de campos de referência deve ser igual ao número de campos referenciados."));
  if (!fk.Referencia.Tabela)
    throw EDictionaryError(
        QStringLiteral("Chave estrangeira da tabela \"%1\" sem tabela referenciada.").arg(nome_));
  TForeignKey copia = fk;
  copia.Campos = resolver(fk.Campos);
  copia.Referencia.Campos = fk.Referencia.Tabela->resolver(fk.Referencia.Campos);
  fks_.push_back(std::move(copia));
}

void TTabela::addForeignKeys(const TForeignKeys& fks) {
  for (const TForeignKey& fk : fks) addForeignKey(fk);
}

void TTabela::addIndex(const QStringList& campos, TUnico unico, const QString& nome, bool pSouConstraint) {
  addIndex(TIndex{campos, unico == tcUnique, nome, pSouConstraint});
}

void TTabela::addIndex(const QStringList& campos, const QString& nome) {
  addIndex(campos, tcNotUnique, nome, false);
}

void TTabela::addIndex(const TIndex& indice) {
  TIndex copia = indice;
  copia.Campos = resolver(indice.Campos);
  indices_.push_back(std::move(copia));
}

void TTabela::addIndexes(const TIndexes& indices) {
  for (const TIndex& i : indices) addIndex(i);
}

void TTabela::deleteIndex(const QStringList& campos, bool pSouConstraint) {
  indicesExcluir_.push_back(TIndex{resolver(campos), false, {}, pSouConstraint});
}

void TTabela::setTriggerLog(const QString& nome) {
  if (nome.isEmpty() || nome.size() > 20)
    throw EDictionaryError(QStringLiteral("Nome da trigger de log para tabela ") + nome_ + " é inválido");
  triggerLog_ = nome;
}

void TTabela::setCustomSequenceName(const QString& value) {
  const QString nome = value.trimmed();
  if (nome.isEmpty()) return;
  if (nome.size() > 27)
    throw EDictionaryError(
        QStringLiteral("Tabela: ") + nome_ +
        ". O tamanho máximo para o nome customizado da sequence não pode ultrapassar 27 posições.");
  sequenceName_ = nome;
}

bool TTabela::campoEmUso(const QString& nome) const {
  const auto usa = [&](const QStringList& nomes) { return nomes.contains(nome, Qt::CaseInsensitive); };
  if (usa(pks_)) return true;
  for (const TForeignKey& fk : fks_)
    if (usa(fk.Campos) || (fk.Referencia.Tabela == this && usa(fk.Referencia.Campos))) return true;
  for (const TIndex& i : indices_)
    if (usa(i.Campos)) return true;
  return false;
}

void TTabela::excluirCampo(TCampo* c) {
  if (campoEmUso(c->getNome()))
    throw EDictionaryError(
        QStringLiteral(
            "O campo \"%1\" da tabela \"%2\" não pode ser excluído: é usado por uma chave ou índice.")
            .arg(c->getNome(), nome_));
  std::erase(camposAdicionais_, c);
  std::erase(campos_, c);
  if (incrementalField_ == c) incrementalField_ = nullptr;
  std::erase_if(owned_, [c](const std::unique_ptr<TCampo>& p) { return p.get() == c; });
}

void TTabela::deleteCampoAdicional(const QString& pNomeCampo) {
  // The name is compared as given: callers pass it in lower case.
  const auto it =
      std::find_if(campos_.begin(), campos_.end(), [&](TCampo* c) { return c->getNome(true) == pNomeCampo; });
  if (it != campos_.end()) excluirCampo(*it);
}

void TTabela::deleteUltimoCampoAdicional() {
  if (!camposAdicionais_.empty()) excluirCampo(camposAdicionais_.back());
}

}  // namespace kelpo::core
