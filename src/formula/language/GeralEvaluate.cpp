#include "formula/language/GeralEvaluate.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/util/uCompetenciaFolha.h"
#include "core/util/uCompetenciaPonto.h"
#include "formula/language/AnalysisError.h"
#include "platform/db/Query.h"
#include "platform/db/UserSql.h"

namespace kelpo::formula {

using rtl::Variant;

namespace {

// Formula queries may not hold the caller's work up for long.
constexpr int kTempoLimiteConsultaMs = 30'000;

// The first row whose `chave` reads as `valor`, from the first row on.
bool localizarTexto(db::DataSet& consulta, const QString& chave, const QString& valor) {
  db::Field& campo = consulta.FieldByName(chave);
  for (consulta.First(); !consulta.Eof(); consulta.Next())
    if (campo.AsString() == valor) return true;
  return false;
}

}  // namespace

TGeralEvaluate::TGeralEvaluate(TLexico& tokens, TFormulaType resultType)
    : TGeralEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TGeralEvaluate::TGeralEvaluate(TFormulaType resultType, DeferLoad) : TEvaluate(resultType, DeferLoad{}) {}

TGeralEvaluate::~TGeralEvaluate() = default;

void TGeralEvaluate::loadDefs() {
  TEvaluate::loadDefs();
  competenciames_ = &addVariable(QStringLiteral("competenciames"), ftInteger, Variant(0));
  competenciaano_ = &addVariable(QStringLiteral("competenciaano"), ftInteger, Variant(0));
  dataPgtoMes_ = &addVariable(QStringLiteral("dataPgtoMes"), ftInteger, Variant(0));
  dataPgtoAno_ = &addVariable(QStringLiteral("dataPgtoAno"), ftInteger, Variant(0));

  const std::vector<TFormulaType> textos{ftString, ftString, ftString, ftString, ftString};
  addFunction(
      QStringLiteral("dadotabela"), ftString,
      [this](const TFunctionArgs& a) { return Variant(dadoTabela(a)); }, textos, -1);
  addFunction(
      QStringLiteral("dadoconsulta"), ftString,
      [this](const TFunctionArgs& a) { return Variant(dadoConsulta(a)); }, textos, -1);

  colaboradores = &addObject(QStringLiteral("colaborador"));
  TObjectSupport& dependente = addObject(QStringLiteral("dependente"));
  dependente.supportRelation = true;
  if (const auto dicionario = core::dicionarioPublicado()) {
    colaboradores->table = dicionario->getTabela(QStringLiteral("pessoas"));
    dependente.table = dicionario->getTabela(QStringLiteral("pessoas_dependentes"));
  }
  recarregarVariaveisAutomatico = false;
}

Variant TGeralEvaluate::evaluate() {
  loadCompetencia();
  if (recarregarVariaveisAutomatico) loadVariaveisAutomaticamente();
  return TEvaluate::evaluate();
}

void TGeralEvaluate::setCompetencia(int mes, int ano) {
  competenciames_->value = Variant(mes);
  competenciaano_->value = Variant(ano);
  competenciaDoChamador_ = mes >= 1 && mes <= 12;
}

void TGeralEvaluate::setPeriodoPagamento(int mes, int ano) {
  dataPgtoMes_->value = Variant(mes);
  dataPgtoAno_->value = Variant(ano);
}

void TGeralEvaluate::loadCompetencia() {
  // A competence the caller set stays; otherwise the module's current one
  // is read again at each evaluation.
  if (competenciaDoChamador_) return;
  const bool ponto = core::programasI && core::programasI->getSiglaModuloAtual() == QLatin1String("PTE");
  core::TContexto& contexto = core::contextoAtual();
  core::TCompetencia* competencia =
      ponto ? (contexto.competenciaPonto ? contexto.competenciaPonto : core::getCompetenciaPonto())
            : (contexto.competenciaFolha ? contexto.competenciaFolha : core::getCompetenciaFolha());
  if (!competencia) return;
  competenciames_->value = Variant(int(competencia->getMes()));
  competenciaano_->value = Variant(int(competencia->getAno()));
}

void TGeralEvaluate::setColaborador(db::DataSet* dataSet) {
  colaboradores->query = dataSet;
  colaboradores->supportRelation = false;
  colaboradores->keyField = QStringLiteral("id");
}

void TGeralEvaluate::setDependentes(db::DataSet* dataSet) {
  if (!colaboradores->query)
    throw core::EKelpoException(QStringLiteral("Objeto colaboradores não definido para avaliação"));
  TObjectSupport& dependente = getObjectSupport(QStringLiteral("dependente"));
  dependente.query = dataSet;
  dependente.keyField = QStringLiteral("idPessoa");
  dependente.foreignField = &colaboradores->query->FieldByName(QStringLiteral("id"));
}

QString TGeralEvaluate::dadoTabela(const TFunctionArgs& args) {
  if (args.size() != 4)
    throw ESemanticError(QStringLiteral("Número de parâmetros inválido passado para função \"dadoTabela\""));
  const QString tabela = args[0].toString().toUpper();
  const QString campoChave = args[1].toString().toUpper();
  const QString campoRetorno = args[2].toString().toUpper();
  const QString valorChave = args[3].toString();
  if (tabela.isEmpty() || campoChave.isEmpty() || campoRetorno.isEmpty() || valorChave.isEmpty()) return {};
  try {
    // Names from the formula reach no SQL: the table must be one the
    // dictionary declares, and both columns must be its columns.
    const auto dicionario = core::dicionarioPublicado();
    const core::TTabela* declarada = dicionario ? dicionario->getTabela(tabela) : nullptr;
    if (!declarada || !declarada->getCampo(campoChave) || !declarada->getCampo(campoRetorno)) return {};
    std::unique_ptr<db::DataSet>& consulta = consultasTabelas[tabela];
    if (!consulta) {
      core::TQueryBuilder builder(declarada->getNome(), QStringLiteral("t"));
      consulta = builder.CreateQuery();
    }
    if (!localizarTexto(*consulta, campoChave, valorChave)) return {};
    return consulta->FieldByName(campoRetorno).AsString();
  } catch (...) {
    consultasTabelas.erase(tabela);
    return {};
  }
}

QString TGeralEvaluate::dadoConsulta(const TFunctionArgs& args) {
  if (args.size() < 4)
    throw ESemanticError(
        QStringLiteral("Número de parâmetros inválido passado para função \"dadoConsulta\""));
  const QString sql = args[0].toString();
  const QString campoChave = args[1].toString();
  const QString campoRetorno = args[2].toString();
  const QString valorChave = args[3].toString();
  if (sql.isEmpty() || campoChave.isEmpty() || campoRetorno.isEmpty() || valorChave.isEmpty()) return {};
  const QString nome = args.size() > 4 ? QStringLiteral("::") + args[4].toString().trimmed() : QString();
  std::unique_ptr<db::DataSet> propria;
  db::DataSet* consulta = nullptr;
  try {
    if (!nome.isEmpty()) {
      std::unique_ptr<db::DataSet>& guardada = consultasTabelas[nome];
      if (!guardada) {
        db::UserSqlOptions opcoes;
        opcoes.statementTimeoutMs = kTempoLimiteConsultaMs;
        guardada = db::OpenUserSql(core::getConnection(), sql, {}, opcoes).rows;
      }
      consulta = guardada.get();
    } else {
      db::UserSqlOptions opcoes;
      opcoes.statementTimeoutMs = kTempoLimiteConsultaMs;
      propria = db::OpenUserSql(core::getConnection(), sql, {}, opcoes).rows;
      consulta = propria.get();
    }
    if (!localizarTexto(*consulta, campoChave, valorChave)) return {};
    return consulta->FieldByName(campoRetorno).AsString();
  } catch (const std::exception&) {
    // A query that never opened is not kept.
    if (!nome.isEmpty() && !consultasTabelas[nome]) consultasTabelas.erase(nome);
    throw ESemanticError(QStringLiteral("Falha na execução da consulta na função \"dadoConsulta\""));
  }
}

}  // namespace kelpo::formula
