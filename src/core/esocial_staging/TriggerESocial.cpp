#include "core/esocial_staging/TriggerESocial.h"

#include "core/base/Ganchos.h"
#include "core/dictionary/DictionaryError.h"

namespace kelpo::core::esocial {

namespace {

// Every hierarchy with a phase-in date, one row per registration.
const QString kHierarquiasPadrao = QStringLiteral(
    "select distinct h.tipoInscricao, h.numInscricao from hierarquias h where h.faseamento is not null");

QString semSublinhado(const QString& versao) {
  return QString(versao).remove('_');
}

}  // namespace

TTriggerESocial::TTriggerESocial(const QString& tabelaOrigem, const QString& tabelaESocial,
                                 const QString& versao, const QString& evento)
    : tabelaOrigem_(tabelaOrigem),
      tabelaESocial_(tabelaESocial),
      versao_(versao),
      evento_(evento),
      sqlHierarquia_(kHierarquiasPadrao) {}

TCampoRelacao& TTriggerESocial::adicionar(const QString& nome, int tamanho, bool calculado) {
  // A name of blanks passes: the column is declared and left out of the code.
  if (nome.isEmpty())
    throw EDictionaryError(
        QStringLiteral("Erro na estrutura do eSocial: campo do Kelpo não informado na tabela ") +
        tabelaOrigem_ + '.');
  for (const TCampoRelacao& c : campos_)
    if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
      throw EDictionaryError(QStringLiteral("Erro na estrutura do eSocial: campo ") + nome +
                             QStringLiteral(" repetido na tabela ") + tabelaOrigem_ + '.');
  campos_.push_back({.nome = nome, .tamanho = tamanho, .calculado = calculado});
  return campos_.back();
}

TCampoRelacao& TTriggerESocial::AddCampo(const QString& nome, int tamanho) {
  return adicionar(nome, tamanho, false);
}

TCampoRelacao& TTriggerESocial::AddCampoCalculado(const QString& nome, int tamanho) {
  return adicionar(nome, tamanho, true);
}

void TTriggerESocial::SetSQLHierarquia(const QString& sql) {
  if (!sql.contains(QLatin1String("tipoInscricao")) || !sql.contains(QLatin1String("numInscricao")))
    throw EDictionaryError(
        QStringLiteral("A consulta da tabela de hierarquias precisa ter os campos \"tipoInscricao\" e "
                       "\"numInscricao\". Objeto: ") +
        GetNomeTrigger());
  sqlHierarquia_ = sql;
}

std::unique_ptr<TTriggerESocial> TTriggerESocial::novo(const QString& tabelaESocial,
                                                       const QString& versao) const {
  return std::make_unique<TTriggerESocial>(tabelaOrigem_, tabelaESocial, versao, evento_);
}

std::unique_ptr<TTriggerESocial> TTriggerESocial::copiar(const QString& tabelaESocial,
                                                         const QString& versao) const {
  auto c = novo(tabelaESocial, versao);
  c->nomeAbreviado_ = nomeAbreviado_;
  c->fkSubCadastro_ = fkSubCadastro_;
  c->sqlHierarquia_ = sqlHierarquia_;
  c->subCadastro_ = subCadastro_;
  c->registroTemporario_ = registroTemporario_;
  c->variaveis_ = variaveis_;
  c->campos_ = campos_;
  return c;
}

std::vector<TCampoRelacao> TTriggerESocial::camposGerados() const {
  std::vector<TCampoRelacao> out;
  for (const TCampoRelacao& c : campos_)
    if (!c.nome.trimmed().isEmpty()) out.push_back(c);
  return out;
}

QString TTriggerESocial::nomePacote() const {
  return QStringLiteral("PCK_KELPO_ESOCIAL_V") + versao_;
}

QString TTriggerESocial::nomeProcedure() const {
  const QString base = nomeAbreviado_.isEmpty() ? tabelaOrigem_.left(18) : nomeAbreviado_;
  return QStringLiteral("p_") + base + QStringLiteral("_v") + versao_;
}

QString TTriggerESocial::GetNomeTrigger() const {
  const QString base = nomeAbreviado_.isEmpty() ? tabelaOrigem_.left(15) : nomeAbreviado_;
  return QStringLiteral("tr_") + base + semSublinhado(versao_) + QStringLiteral("_ARIUD");
}

QString TTriggerESocial::GetNomeTriggerControleStatus() const {
  if (subCadastro_) return {};
  const QString base = nomeAbreviado_.isEmpty() ? tabelaOrigem_.left(16) : nomeAbreviado_;
  return QStringLiteral("tr_") + base + semSublinhado(versao_) + QStringLiteral("_BRIU");
}

std::unique_ptr<TTrigger> TTriggerESocial::GetTrigger() const {
  const auto gerador = ganchos().obter<TGeradorTriggersESocial>();
  return gerador && gerador->principal ? gerador->principal(*this) : nullptr;
}

std::unique_ptr<TTrigger> TTriggerESocial::GetTriggerContoleStatus() const {
  const auto gerador = ganchos().obter<TGeradorTriggersESocial>();
  return gerador && gerador->controleStatus ? gerador->controleStatus(*this) : nullptr;
}

std::unique_ptr<TTriggerESocial> TTriggerESocialValidacaoExclusao::novo(const QString& tabelaESocial,
                                                                        const QString& versao) const {
  return std::make_unique<TTriggerESocialValidacaoExclusao>(tabelaOrigem(), tabelaESocial, versao, evento());
}

}  // namespace kelpo::core::esocial
