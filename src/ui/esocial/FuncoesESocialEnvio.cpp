#include "ui/esocial/FuncoesESocialEnvio.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uBrennExceptions.h"
#include "core/db/ProceduresGeral.h"
#include "core/db/uConnection.h"
#include "core/update/EnvioRegistroESocial.h"
#include "core/util/FuncoesESocial.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/api/ApiAbstractBusiness.h"
#include "ui/esocial/FuncoesESocial.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace kelpo::ui::esocial {
namespace {

const QString kTituloEnvio = QStringLiteral("Envio de evento ao eSocial");

using Par = std::pair<const char*, const char*>;

constexpr Par kEventosTabela[] = {
    {"hierarquias", "S1000"}, {"estabelecimentos", "S1005"},           {"lotacoes_tributarias", "S1020"},
    {"fp_eventos", "S1010"},  {"tabela_processos_judiciais", "S1070"},
};

constexpr Par kProcedimentosEvento[] = {
    {"S-1260", "comerProducaoRural_S1260"},  {"S-1280", "infoComplementares_S1280"},
    {"S-2190", "admissaoPreliminar_S2190"},  {"S-2230", "afastamentos_S2230"},
    {"S-2298", "reintegracao_S2298"},        {"S-2418", "reativacao_S2418"},
    {"S-2500", "processo_trabalhista_2500"}, {"S-2501", "processo_trabalhista_2501"},
    {"S-2555", "processo_trabalhista_2555"},
};

// The logical sources of the person events: no table carries their status.
const QStringList kOrigensLogicas = {
    QStringLiteral("pessoas_cadastro_ini_vinc"), QStringLiteral("pessoas_cadastro_ini_sv"),
    QStringLiteral("pessoas_cadastro_alt_vinc"), QStringLiteral("pessoas_contrato_alt_vinc")};

QString procurar(const Par* inicio, const Par* fim, const QString& chave, Qt::CaseSensitivity cs) {
  const auto it =
      std::find_if(inicio, fim, [&](const Par& p) { return chave.compare(QLatin1String(p.first), cs) == 0; });
  return it == fim ? QString() : QString::fromLatin1(it->second);
}

QString procedimentoDoEvento(const QString& evento) {
  return procurar(std::begin(kProcedimentosEvento), std::end(kProcedimentosEvento), evento,
                  Qt::CaseSensitive);
}

// A call of one routine of an eSocial version's package.
class TChamadaPacote : public core::TProceduresGeral {
 public:
  TChamadaPacote(const QString& pacote, const QString& rotina)
      : TProceduresGeral(&core::getConnection()), pacote_(pacote) {
    setProcedureAtual(rotina);
  }
  QString getNomePackage() const override { return pacote_; }

 private:
  QString pacote_;
};

// "S.01.03.00" gives "_S_01_03_00"; "02.05.00" gives "02_05_00".
QString sufixoVersao(const QString& versao) {
  QString s = versao.trimmed();
  s.replace(QLatin1Char('.'), QLatin1Char('_'));
  return s.startsWith(QLatin1Char('S'), Qt::CaseInsensitive) ? QLatin1Char('_') + s : s;
}

QString versaoAtivaS13() {
  QString versao;
  iseSocialAtivo(versao);
  return versao;
}

// Sorts the criticisms of a table event into the caller's lists.
void distribuirCriticas(const QString& eventoSemHifen, QStringList& erros, QStringList& criticas,
                        QStringList& advertencias) {
  QString evento = eventoSemHifen;
  evento.replace(QLatin1Char('S'), QStringLiteral("S-"));
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select chave, descricao from criticas_eSocial_tmp where evento = :evento"),
      {{"evento", evento}});
  for (const db::Row& l : r.rows) {
    const QString chave = l[0].toString().trimmed();
    if (chave == QLatin1String("-2"))
      criticas << l[1].toString();
    else if (chave == QLatin1String("-1"))
      erros << l[1].toString();
    else if (chave == QLatin1String("0"))
      advertencias << l[1].toString();
    else
      erros << QStringLiteral("Erro desconhecido, favor entrar em contato com suporte");
  }
}

core::TListaOcorrencias ocorrencias(const QStringList& textos) {
  core::TListaOcorrencias lista;
  for (const QString& t : textos) lista.append({t, {}});
  return lista;
}

// A staging table read from a queue row: a plain name of an existing table.
QString tabelaDaFila(const QString& nome) {
  static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  const QString t = nome.trimmed();
  if (!identificador.match(t).hasMatch())
    throw rtl::Exception(QStringLiteral("Tabela do eSocial inválida na fila de envio: \"%1\"").arg(t));
  const db::ResultSet r = core::getConnection().Query(QStringLiteral("select to_regclass(:t) is not null"),
                                                      {{"t", db::quoteName(t)}});
  if (r.rows.empty() || !r.rows.front()[0].toBool())
    throw rtl::Exception(QStringLiteral("Tabela do eSocial inexistente na fila de envio: \"%1\"").arg(t));
  return db::quoteName(t);
}

}  // namespace

bool enviarEvento(const QString& evento, int chave, bool notificar, rtl::TDateTime dataEvento) {
  db::Connection& c = core::getConnection();
  bool funcao = false;
  try {
    const db::ResultSet versoes = c.Query(QStringLiteral(
        "select versao, nomeversaolayout from esocial_versao where ativo = '1' order by versao"));
    if (versoes.rows.empty()) throw rtl::Exception(QStringLiteral("Ambiente eSocial inativo."));
    const QString procedimento = procedimentoDoEvento(evento);
    funcao = !procedimento.isEmpty();
    if (!funcao)
      throw rtl::Exception(QStringLiteral("O evento %1 não é enviado por esta rotina.").arg(evento));
    limparCriticasESocial(evento);
    if (evento == QLatin1String("S-2230") && dataEvento > rtl::TDateTime()) {
      const rtl::TDateTime faseamento = GetDataFaseamento(
          QStringLiteral(
              "select substr( codHierarquia, 1, 2 ) from pessoas where id = ( select idPessoa from "
              "pessoas_movimentacoes where id = %1 )")
              .arg(chave),
          QStringLiteral("S-2230"));
      int ano = 0, mes = 0, dia = 0;
      rtl::DecodeDate(faseamento, ano, mes, dia);
      if (!rtl::IsNoDate(faseamento) && dataEvento < rtl::EncodeDate(ano, mes, 1))
        throw rtl::Exception(QStringLiteral("Evento fora do período de faseamento do eSocial."));
    }
    TChamadaPacote chamada(
        QStringLiteral("pck_kelpo_eSocial_") + versoes.rows.front()[1].toString().trimmed(), procedimento);
    chamada.getParameters().add(QStringLiteral("id"), rtl::TFieldType::ftInteger, core::pdInput, chave);
    chamada.getParameters().add(QStringLiteral("retorno"), rtl::TFieldType::ftInteger, core::pdOutput);
    {
      // A failing call leaves the caller's transaction usable.
      db::Savepoint sp(c);
      chamada.executeProcedure();
      sp.release();
    }
    const rtl::Variant retorno = chamada.getParameters().ParamByName(QStringLiteral("retorno")).valor;
    const bool ok = !retorno.isNull() && retorno.toInt64() == 0;
    if (notificar) {
      if (ok) {
        core::mostrarMensagem(QStringLiteral("Evento adicionado à fila para envio com sucesso."),
                              kTituloEnvio);
      } else {
        QStringList criticas;
        carregarCriticasESocial(evento, criticas);
        const core::TListaOcorrencias erros = ocorrencias(criticas);
        core::mostrarOcorrencias(&erros, nullptr, nullptr, kTituloEnvio);
      }
    }
    return ok;
  } catch (const std::exception& e) {
    if (notificar)
      core::mostrarMensagem(QStringLiteral("Não foi possível adicionar o registro à fila para envio.\n") +
                                QString::fromUtf8(e.what()),
                            kTituloEnvio);
    return false;
  }
}

void EnviarColaboradorEsocial(int pIDColaborador, const QString& pEvento, QStringList& pListaErro,
                              const QString& DadosColaborador, bool pDetalhesErro,
                              QStringList& pListaAdvertencias) {
  db::Connection& c = core::getConnection();
  struct Limpeza {
    db::Connection& c;
    ~Limpeza() {
      try {
        c.Execute(QStringLiteral("delete from criticas_eSocial_tmp"), {});
      } catch (...) {
        // An aborted transaction: its owner sees the first error.
      }
    }
  } limpeza{c};

  QString procedimento = QStringLiteral("CadastroColaboradorCV");
  if (pEvento == QLatin1String("S-2300") || pEvento == QLatin1String("S-2306"))
    procedimento = QStringLiteral("CadastroColaboradorSV");
  else if (pEvento == QLatin1String("S-2400") || pEvento == QLatin1String("S-2405"))
    procedimento = QStringLiteral("beneficiarios");
  else if (pEvento == QLatin1String("S-2410") || pEvento == QLatin1String("S-2416"))
    procedimento = QStringLiteral("beneficios");

  const db::ResultSet versoes =
      c.Query(QStringLiteral("select versao, ativo from esocial_versao where ativo = '1' order by versao"));
  for (const db::Row& v : versoes.rows) {
    TChamadaPacote chamada(QStringLiteral("pck_kelpo_eSocial_v") + sufixoVersao(v[0].toString()),
                           procedimento);
    chamada.getParameters().add(QStringLiteral("pRetorno"), rtl::TFieldType::ftInteger, core::pdOutput);
    chamada.getParameters().add(QStringLiteral("pIDColaborador"), rtl::TFieldType::ftInteger, core::pdInput,
                                pIDColaborador);
    chamada.getParameters().add(QStringLiteral("pEvento"), rtl::TFieldType::ftString, core::pdInput, pEvento);
    chamada.executeProcedure();
    const rtl::Variant retorno = chamada.getParameters().ParamByName(QStringLiteral("pRetorno")).valor;
    if (!retorno.isNull() && retorno.toInt64() >= 0) {
      pListaAdvertencias << (DadosColaborador.isEmpty()
                                 ? QStringLiteral("Registro adicionado a fila de envio eSocial.")
                                 : QStringLiteral("Registro do Colaborado ") + DadosColaborador +
                                       QStringLiteral(" adicionado a fila de envio eSocial."));
    } else {
      QString motivo;
      for (const db::Row& l :
           c.Query(QStringLiteral("select descricao from criticas_eSocial_tmp where evento = :e"),
                   {{"e", pEvento}})
               .rows)
        motivo += l[0].toString();
      if (pDetalhesErro) {
        const db::ResultSet p =
            c.Query(QStringLiteral("select id, nome from pessoas where id = :id"), {{"id", pIDColaborador}});
        const QString id = p.rows.empty() ? QString::number(pIDColaborador) : p.rows.front()[0].toString();
        const QString nome = p.rows.empty() ? QString() : p.rows.front()[1].toString();
        pListaErro << QStringLiteral("O colaborador: ID ") + id + QStringLiteral(" Nome: ") + nome +
                          QStringLiteral(" não foi enviado ao eSocial. ") + QStringLiteral("Motivo: ") +
                          motivo;
      } else {
        pListaErro << motivo;
      }
    }
    rtl::TDateTime agendamento;
    if (pEvento == QLatin1String("S-2200") && ExisteAgendamentoS2206(pIDColaborador, agendamento))
      pListaAdvertencias << QStringLiteral(
                                "Agendamento do evento S-2206 adicionado a fila de envio eSocial\n") +
                                QStringLiteral("Agendado para ") +
                                rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, agendamento);
  }
  if (versoes.rows.empty()) pListaAdvertencias << QStringLiteral("O eSocial não está ativo");
}

void EnviarRegistroTabelaEsocial(const QString& pChave_Kelpo, const QString& pTabela_Kelpo,
                                 QStringList& pListaErro, bool pLimpeza, QStringList& pListaCritica,
                                 QStringList& pListaAdvertencia) {
  const QString versao = versaoAtivaS13();
  if (versao.isEmpty()) {
    pListaAdvertencia << QStringLiteral("O envio desta informação ainda não está disponível");
    return;
  }
  QString evento, procedimento;
  getEventoEsocial(pTabela_Kelpo, evento, procedimento);
  if (evento.isEmpty()) {
    pListaErro << QStringLiteral("A tabela %1 não tem evento de envio ao eSocial.").arg(pTabela_Kelpo);
    return;
  }
  TChamadaPacote chamada(QStringLiteral("pck_kelpo_eSocial_v") + sufixoVersao(versao),
                         evento + QStringLiteral("_Envio"));
  chamada.getParameters().add(QStringLiteral("pCodigo"), rtl::TFieldType::ftString, core::pdInput,
                              pChave_Kelpo);
  if (pLimpeza && evento == QLatin1String("S1000"))
    chamada.getParameters().add(QStringLiteral("pLimpezaBase"), rtl::TFieldType::ftInteger, core::pdInput, 1);
  chamada.executeProcedure();
  distribuirCriticas(evento, pListaErro, pListaCritica, pListaAdvertencia);
}

void instalarEnvioRegistroTabelaAtualizacao() {
  core::ganchos().instalar(core::TEnvioRegistroTabelaESocial{
      [](db::Connection& conexao, const QString& chave, const QString& tabela) {
        core::TContexto contexto = core::contextoAtual();
        contexto.conexao = &conexao;  // inside the update's transaction
        const core::TContextoScope escopo(contexto);
        QStringList erros, criticas, advertencias;
        EnviarRegistroTabelaEsocial(chave, tabela, erros, false, criticas, advertencias);
      }});
}

void EnviarExclusaoCadastroBasico(const QString& pTabela_Kelpo, const QString& pChave_Kelpo,
                                  QStringList& pListaErro, QStringList& pListaCritica,
                                  QStringList& pListaAdvertencia) {
  const QString versao = versaoAtivaS13();
  if (versao.isEmpty()) return;
  QString evento, procedimento;
  getEventoEsocial(pTabela_Kelpo, evento, procedimento);
  if (evento.isEmpty()) {
    pListaErro << QStringLiteral("A tabela %1 não tem evento de exclusão no eSocial.").arg(pTabela_Kelpo);
    return;
  }
  TChamadaPacote chamada(QStringLiteral("pck_kelpo_eSocial_v") + sufixoVersao(versao),
                         evento + QStringLiteral("_Exclusao"));
  chamada.getParameters().add(QStringLiteral("pCodigo"), rtl::TFieldType::ftString, core::pdInput,
                              pChave_Kelpo);
  chamada.executeProcedure();
  distribuirCriticas(evento, pListaErro, pListaCritica, pListaAdvertencia);
}

void ExcluirEventosFilaEnvioColaborador(int pIDColaborador, bool pTodosEventos, const QString& pTabela) {
  db::Connection& c = core::getConnection();
  const QString chave = QString::number(pIDColaborador);
  db::Params params{{"chave", chave}};
  QString filtro;
  if (pTodosEventos) {
    filtro = QStringLiteral(
        "tabela_kelpo in ('pessoas_contrato_alt_vinc', 'pessoas_cadastro_ini_vinc', "
        "'pessoas_cadastro_alt_vinc')");
  } else {
    filtro = QStringLiteral("tabela_kelpo = :tabela");
    params.set(QStringLiteral("tabela"), pTabela);
  }
  db::Savepoint sp(c);
  const db::ResultSet fila =
      c.Query(QStringLiteral("select id, id_esocial, tabela_esocial, tabela_kelpo from "
                             "esocial_protocolo where chave_kelpo = :chave and protocolo is "
                             "null and recibo is null and codigo_retorno is null and ") +
                  filtro + QStringLiteral(" order by id"),
              params);
  for (const db::Row& l : fila.rows) {
    c.Execute(QStringLiteral("delete from %1 where kelpo_id = :id").arg(tabelaDaFila(l[2].toString())),
              {{"id", l[1]}});
    c.Execute(QStringLiteral("delete from esocial_protocolo where id = :id"), {{"id", l[0]}});
    const QString origem = l[3].toString().trimmed();
    const db::ResultSet resto =
        c.Query(QStringLiteral("select max(id) from esocial_protocolo where chave_kelpo = "
                               ":chave and tabela_kelpo = :origem"),
                {{"chave", chave}, {"origem", l[3]}});
    const rtl::Variant ultimo = resto.rows.empty() ? rtl::Variant() : resto.rows.front()[0];
    if (!ultimo.isNull()) {
      // Touching the newest row lets its trigger recompute the record's status.
      c.Execute(QStringLiteral("update esocial_protocolo set codigo_retorno = codigo_retorno where id = :id"),
                {{"id", ultimo}});
    } else if (!kOrigensLogicas.contains(origem)) {
      c.Execute(QStringLiteral("update %1 set esocial_status = 0 where id = :id").arg(tabelaDaFila(origem)),
                {{"id", pIDColaborador}});
    }
  }
  sp.release();
}

void limparCriticasESocial(const QString& evento) {
  core::getConnection().Execute(QStringLiteral("delete from criticas_esocial_tmp where evento = :evento"),
                                {{"evento", evento}});
}

void carregarCriticasESocial(const QString& evento, QStringList& criticas) {
  criticas.clear();
  for (const db::Row& l :
       core::getConnection()
           .Query(QStringLiteral("select descricao from criticas_esocial_tmp where evento = :e"),
                  {{"e", evento}})
           .rows)
    criticas << l[0].toString();
}

void getEventoEsocial(const QString& pTabela, QString& pEvento, QString& pProcedure) {
  pEvento =
      procurar(std::begin(kEventosTabela), std::end(kEventosTabela), pTabela.trimmed(), Qt::CaseInsensitive);
  pProcedure = pEvento.isEmpty() ? QString() : pEvento + QStringLiteral("_Envio");
}

bool ExisteAgendamentoS2206(int pIDColaborador, rtl::TDateTime& pDataAgendamento) {
  db::Connection& c = core::getConnection();
  const db::ResultSet t = c.Query(QStringLiteral(
      "select max(tabela_esocial) from esocial_protocolo where lower(tabela_esocial) like '%s2206_0_v_%'"));
  if (t.rows.empty() || t.rows.front()[0].isNull()) return false;
  const db::ResultSet r =
      c.Query(QStringLiteral("select kelpo_data_inclusao from %1 where kelpo_chave = :chave and "
                             "kelpo_data_inclusao > current_date order by 1 limit 1")
                  .arg(tabelaDaFila(t.rows.front()[0].toString())),
              {{"chave", QString::number(pIDColaborador)}});
  if (r.rows.empty()) return false;
  pDataAgendamento = rtl::DateOf(r.rows.front()[0].toDateTime());
  return true;
}

bool ExcecaoTriggerCancelada(const std::exception& e) {
  return core::ExcecaoTriggerCancelada(e);
}

bool CarregarMensagens(const std::exception* pException, const api::TApiAbstractBusiness& pNegocio) {
  QStringList erros, advertencias;
  if (pException && !dynamic_cast<const core::EInvalidRequestException*>(pException))
    erros << QStringLiteral("Ocorreu o seguinte erro ao tentar validar as informações: ") +
                 QString::fromUtf8(pException->what());
  const auto& itensErro = pNegocio.getErrors();
  for (int i = 0; i < itensErro.Count(); ++i) erros << itensErro.GetItem(i)->GetDescription();
  const auto& mensagens = pNegocio.getMessages();
  for (int i = 0; i < mensagens.Count(); ++i) {
    const QString d = mensagens.GetItem(i)->GetDescription();
    if (!erros.contains(d)) advertencias << d;
  }
  if (erros.isEmpty() && advertencias.isEmpty()) return true;
  erros.sort();
  advertencias.sort();
  const core::TListaOcorrencias e = ocorrencias(erros), a = ocorrencias(advertencias);
  return core::mostrarOcorrencias(&e, &a, nullptr);
}

}  // namespace kelpo::ui::esocial
