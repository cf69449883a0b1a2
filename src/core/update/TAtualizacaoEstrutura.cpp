#include "core/update/TAtualizacaoEstrutura.h"

#include "core/base/InterfaceProgramas.h"
#include "core/update/CargaPadrao.h"
#include "core/update/RegistroPassos.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QTextStream>
#include <array>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

// The key of a conversion's mark in `variaveis`.
db::Params chaveMarca(const QString& limiar, const QString& nome) {
  return {{u"aplicativo"_s, u"Torvik"_s},
          {u"modulo"_s, u"Folha"_s},
          {u"rotina"_s, u"Atualização"_s},
          {u"variavel"_s, limiar + u':' + nome}};
}

// The message of a failure in one line, as the log keeps a step per line.
QString umaLinha(const QString& texto) {
  return texto.simplified().replace(u';', u',');
}

}  // namespace

TAtualizacaoEstrutura::TAtualizacaoEstrutura(db::Connection& conexao, const QString& pastaLogs)
    : conexao_(conexao) {
  const QString pasta = pastaLogs.isEmpty() ? QDir::currentPath() : pastaLogs;
  QDir().mkpath(pasta);
  log_.setFileName(QDir(pasta).filePath(QLatin1String(kArquivoLog)));
  log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void TAtualizacaoEstrutura::enfileirar(TFase fase, const QString& nome, const QString& limiar) {
  fila_.push_back({fase, nome, limiar});
}

void TAtualizacaoEstrutura::executarFila(IProgressoAnalise* progresso) {
  const std::vector<TPassoAgendado> fila = std::move(fila_);
  fila_.clear();
  for (const TPassoAgendado& agendado : fila) executarPasso(agendado, progresso);
}

void TAtualizacaoEstrutura::executarPasso(const TPassoAgendado& agendado, IProgressoAnalise* progresso) {
  const TPasso* passo = passoRegistrado(agendado.nome);
  if (!passo || !passo->executar) {
    registrar(agendado, u"PENDENTE"_s, passo ? u"passo ainda não disponível"_s : u"passo desconhecido"_s);
    return;
  }
  const bool conversao = passo->tipo == TTipoPasso::conversao;
  if (conversao && conversaoMarcada(agendado.limiar, agendado.nome)) {
    registrar(agendado, u"OK"_s, u"conversão já aplicada"_s);
    return;
  }
  // A step is whole or absent: a failure halfway leaves nothing behind that a
  // rerun would trip over.
  const int nivel = conexao_.TransactionLevel();
  try {
    conexao_.BeginTrans();
    passo->executar(conexao_, progresso);
    if (conversao) marcarConversao(agendado.limiar, agendado.nome);
    conexao_.CommitTrans();
    registrar(agendado, u"OK"_s, {});
  } catch (const std::exception& e) {
    while (conexao_.TransactionLevel() > nivel) conexao_.RollbackTrans();
    const QString mensagem = umaLinha(QString::fromUtf8(e.what()));
    falhas_ << agendado.nome + u": "_s + mensagem;
    registrar(agendado, u"ERRO"_s, mensagem);
  }
}

void TAtualizacaoEstrutura::registrar(const TPassoAgendado& agendado, const QString& situacao,
                                      const QString& mensagem) {
  if (!log_.isOpen()) return;
  QTextStream(&log_) << QChar(char(agendado.fase)) << u';' << agendado.nome << u';' << situacao << u';'
                     << mensagem << u'\n';
  log_.flush();
}

bool TAtualizacaoEstrutura::conversaoMarcada(const QString& limiar, const QString& nome) {
  return !conexao_
              .Query(
                  u"select 1 from variaveis where aplicativo = :aplicativo and modulo = :modulo "
                  "and rotina = :rotina and variavel = :variavel"_s,
                  chaveMarca(limiar, nome))
              .rows.empty();
}

void TAtualizacaoEstrutura::marcarConversao(const QString& limiar, const QString& nome) {
  db::Params params = chaveMarca(limiar, nome);
  params.set(u"valor"_s, u"1"_s);
  conexao_.Execute(
      u"insert into variaveis (aplicativo, modulo, rotina, variavel, valor) "
      "values (:aplicativo, :modulo, :rotina, :variavel, :valor) on conflict do nothing"_s,
      params);
}

void TAtualizacaoEstrutura::gravarVersao(const QString& versao, int modulosCheck, rtl::TDateTime dataSchema) {
  QStringList atribuicoes{u"versao = :versao"_s};
  QStringList colunas{u"versao"_s};
  db::Params params{{u"versao"_s, versao}};
  if (colunaExiste(conexao_, u"bancoDados"_s, u"modulosCheck"_s)) {
    atribuicoes << u"modulosCheck = :modulos"_s;
    colunas << u"modulosCheck"_s;
    params.set(u"modulos"_s, modulosCheck);
  }
  if (colunaExiste(conexao_, u"bancoDados"_s, u"data_schema"_s)) {
    atribuicoes << u"data_schema = :dataSchema"_s;
    colunas << u"data_schema"_s;
    params.set(u"dataSchema"_s, dataSchema == rtl::kNoDate ? rtl::Variant() : rtl::Variant(dataSchema));
  }
  if (conexao_.Execute(u"update bancoDados set %1"_s.arg(atribuicoes.join(u", "_s)), params) > 0) return;
  QStringList valores;
  for (const QString& a : atribuicoes) valores << a.section(u" = "_s, 1);
  conexao_.Execute(
      u"insert into bancoDados (%1) values (%2)"_s.arg(colunas.join(u", "_s), valores.join(u", "_s)), params);
}

int modulosCheckSum(const QStringList& ativos) {
  static const std::array<QString, 9> ordem{u"GPE"_s, u"FP"_s,  u"SMT"_s, u"CS"_s, u"PTE"_s,
                                            u"SEL"_s, u"BEN"_s, u"TRE"_s, u"GR"_s};
  int soma = 0;
  for (int i = 0; i < int(ordem.size()); ++i)
    if (ativos.contains(ordem[size_t(i)], Qt::CaseInsensitive)) soma += i * i;
  return soma;
}

QStringList modulosAtivos(db::Connection& conexao) {
  if (programasI) return programasI->getModulosAtivos();
  QStringList ativos;
  if (!tabelaExiste(conexao, u"modulos"_s)) return ativos;
  for (const db::Row& r :
       conexao.Query(u"select codigo from modulos where ativo = '1' order by codigo"_s).rows)
    ativos << r[0].toString().trimmed();
  return ativos;
}

}  // namespace kelpo::core
