#include "ui/access/uAcessoWeb.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>

namespace kelpo::ui {

namespace {

db::Connection& conexao() {
  return core::getConnection();
}

const TPaginaPortal paginasColaborador[] = {
    {"dados_pessoais", "", "GPE: Dados pessoais"},
    {"dados_profissionais", "", "GPE: Dados profissionais"},
    {"dados_documentos", "", "GPE: Dados Documentos"},
    {"dados_salariais", "", "GPE: Dados salariais"},
    {"dados_treinamento", "", "GPE: Dados treinamentos"},
    {"beneficios", "", "BEN: Benefícios"},
    {"rel_rendimentos", "", "FP: Comprovante de rendimentos"},
    {"rel_recibo_pagamento", "", "FP: Recibo de pagamento"},
    {"fol_movimentacoes", "", "FP: Movimentações"},
    {"rel_recibo_ferias", "", "FP: Recibo de férias"},
    {"espelho_ponto", "", "PTE: Espelho de ponto"},
    {"batimento_ponto", "", "PTE: Batimento de ponto"},
    {"alterar_senha", "", "WEB: Alterar senha"},
    {"lista_contatos", "", "WEB: Lista de contatos"},
    {"quadro_avisos", "", "WEB: Quadro de avisos"},
    {"quadro_aniversariantes", "", "WEB: Quadro de aniversariantes"},
    {"ferias_Planejamento", "", "WEB: Férias/Recesso planejado"},
    {"aval_desempenho", "", "GPE: Avaliação de desempenho"},
    {"pesquisa_clima", "", "GPE: Pesquisa de clima organizacional"},
    {"historico_questionario", "", "GPE: Histórico questionários"},
    {"historico_avaliacao", "historico_questionario", "GPE: Histórico avaliações"},
    {"cursos_interesse", "", "WEB: Cursos de interesse"},
    {"voz_solicitacao_fluxos", "", "VOZ: Solicitações/Fluxos"},
    {"voz_solicitacoes_ativas", "voz_solicitacao_fluxos", "VOZ: Solicitações ativas"},
    {"voz_minhas_solicitacoes", "voz_solicitacao_fluxos", "VOZ: Minhas solicitações"},
};

const TPaginaPortal paginasGestor[] = {
    {"gestor_anotacoes", "", "GPE: Anotações"},
    {"metas_individuais_coletivas", "", "GPE: Metas individuais e coletivas"},
    {"espelho_ponto_equipe", "", "PTE: Espelho ponto"},
    {"irregularidades_equipe", "", "PTE: Irreg./Justificativas"},
    {"aval_desempenho", "", "GPE: Avaliação de desempenho"},
    {"planejamento_escala", "", "PTE: Planejamento de escala"},
    {"cursos_interesse", "", "TRE: Cursos de interesse"},
    {"requisicao_epi", "", "SMT: Requisição de EPI"},
    {"perfil_equipe_gestor", "", "GPE: Perfil da equipe"},
    {"peg_pessoais", "perfil_equipe_gestor", "Pessoais"},
    {"peg_profissionais", "perfil_equipe_gestor", "Profissionais"},
    {"peg_jornada_ponto", "perfil_equipe_gestor", "Jornada/Ponto"},
    {"peg_contratos", "perfil_equipe_gestor", "Contratos"},
    {"peg_movimentacoes", "perfil_equipe_gestor", "Movimentações"},
    {"peg_beneficios", "perfil_equipe_gestor", "Benefícios"},
    {"peg_cursos", "perfil_equipe_gestor", "Cursos/Formação"},
    {"peg_formacaohistorico", "perfil_equipe_gestor", "Histórico de treinamentos"},
    {"peg_experiencias_profissionais", "perfil_equipe_gestor", "Experiências profissionais"},
    {"peg_habilidades", "perfil_equipe_gestor", "Habilidades"},
    {"peg_competencias", "perfil_equipe_gestor", "Competências"},
    {"peg_idiomas", "perfil_equipe_gestor", "Idiomas"},
    {"peg_caract_personalidade", "perfil_equipe_gestor", "Características da personalidade"},
    {"historico_questionario", "", "GPE: Histórico questionários"},
    {"hist_result_avaliacao", "historico_questionario", "GPE: Históricos Result. Avaliação"},
    {"rel_recibo_pagamento_equipe", "", "FP: Recibo pagto. (equipe)"},
    {"rel_recibo_ferias_equipe", "", "FP: Recibo férias (equipe)"},
    {"ferias_Planejamento_equipe", "", "WEB: Planejar férias da equipe"},
    {"ferias_a_vencer_equipe", "", "WEB: Férias a vencer da equipe"},
    {"relacao_salarios", "", "WEB: Relação de salários"},
    {"planejamento_recesso", "", "WEB: Planejamento de recesso"},
};

}  // namespace

TControleAcessoBancoWeb::TControleAcessoBancoWeb(const QString& codVisao)
    : TControleAcessoBanco(0), FCodVisao(codVisao) {
  carregarAcessosWeb();
}

void TControleAcessoBancoWeb::carregarAcessosWeb() {
  if (carregado_) return;
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select operacao, rotina from portal_visao_acessos where codVisao = :visao and acesso = '1' "
          "order by operacao, rotina"),
      {{QStringLiteral("visao"), FCodVisao}});
  for (const db::Row& row : r.rows) fAcessos.emplace_back(row[0].toString().trimmed(), row[1].toString());
  carregado_ = true;
}

bool TControleAcessoBancoWeb::TemAcesso(const QString& chave, const QString& operacao) {
  if (FCodVisao.isEmpty()) return true;
  for (const auto& [op, rotina] : fAcessos)
    if (op.compare(operacao, Qt::CaseInsensitive) == 0 && rotina.compare(chave, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

std::vector<TDireitoGravado> TControleAcessoBancoWeb::DataSetAcesso(const QString& chave) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select operacao, acesso from portal_visao_acessos where codVisao = :visao and rotina = :rotina "
          "order by id"),
      {{QStringLiteral("visao"), FCodVisao}, {QStringLiteral("rotina"), chave}});
  std::vector<TDireitoGravado> direitos;
  for (const db::Row& row : r.rows)
    direitos.push_back({row[0].toString().trimmed(), row[1].toString() == QLatin1String("1")});
  return direitos;
}

void TControleAcessoBancoWeb::GravarAcesso(const TArrayPontoAcesso& paginas, const QString& acesso) {
  if (FCodVisao.isEmpty()) return;
  db::Connection& c = conexao();
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "select id, rotina, rotinaPai from portal_visao_acessos where codVisao = :visao order by id"),
      {{QStringLiteral("visao"), FCodVisao}});
  QSet<QString> chaves;
  for (const auto& p : paginas) chaves.insert(p->getNome());
  // Keys compare exactly: a row cased otherwise is obsolete.
  QHash<QString, std::pair<int64_t, bool>> linhas;  // key -> id, parent is null
  for (const db::Row& row : r.rows) {
    const int64_t id = row[0].toInt64();
    const QString rotina = row[1].toString();
    if (!chaves.contains(rotina)) {
      c.Execute(QStringLiteral("delete from portal_visao_acessos where id = :id"),
                {{QStringLiteral("id"), id}});
      continue;
    }
    if (!linhas.contains(rotina)) linhas.insert(rotina, {id, row[2].isNull()});
  }
  for (const auto& p : paginas) {
    const auto it = linhas.constFind(p->getNome());
    if (it != linhas.cend()) {
      if (it->second && !p->getNomePai().isEmpty())
        c.Execute(QStringLiteral("update portal_visao_acessos set rotinaPai = :pai where id = :id"),
                  {{QStringLiteral("pai"), p->getNomePai()}, {QStringLiteral("id"), it->first}});
      continue;
    }
    const QString operacao = p->getOperacoes().empty() ? QString() : p->getOperacoes().front()->getNome();
    c.Execute(
        QStringLiteral("insert into portal_visao_acessos (codVisao, rotina, rotinaPai, operacao, acesso) "
                       "values (:visao, :rotina, :pai, :operacao, :acesso)"),
        {{QStringLiteral("visao"), FCodVisao},
         {QStringLiteral("rotina"), p->getNome()},
         {QStringLiteral("pai"), p->getNomePai().isEmpty() ? rtl::Variant() : rtl::Variant(p->getNomePai())},
         {QStringLiteral("operacao"), operacao},
         {QStringLiteral("acesso"), acesso}});
    linhas.insert(p->getNome(), {0, false});  // a key declared twice is written once
  }
}

void TControleAcessoBancoWeb::DefinirAcessoMaster() {
  conexao().Execute(QStringLiteral("update portal_visao_acessos set acesso = '1' where codVisao = :visao"),
                    {{QStringLiteral("visao"), FCodVisao}});
}

TAcessoWeb::TAcessoWeb(const QString& codVisao)
    : FCodVisao(codVisao), FCtrlAcessoBanco(std::make_unique<TControleAcessoBancoWeb>(codVisao)) {}

TAcessoWeb::~TAcessoWeb() = default;

void TAcessoWeb::addPaginas(std::span<const TPaginaPortal> paginas) {
  for (const TPaginaPortal& p : paginas) {
    auto ponto = std::make_unique<TPontoAcesso>(QString::fromUtf8(p.chave), QString::fromUtf8(p.pai),
                                                QString::fromUtf8(p.descricao));
    ponto->AddOperacao(QStringLiteral("ACE"), QStringLiteral("Acesso"));
    FPontosAcessos.push_back(std::move(ponto));
  }
}

bool TAcessoWeb::temAcesso(const QString& nomePontoAcesso, const QString& operacao) {
  if (nomePontoAcesso.isEmpty()) return false;
  return FCtrlAcessoBanco->TemAcesso(nomePontoAcesso, operacao);
}

TOperacoesAcesso TAcessoWeb::temAcesso(const QString& nomePontoAcesso) {
  TOperacoesAcesso o;
  o.ACESSO = temAcesso(nomePontoAcesso, QStringLiteral("ACE"));
  return o;
}

void TAcessoWeb::gravarTodasOperacoes(const QString&) {
  FCtrlAcessoBanco->GravarAcesso(FPontosAcessos, QStringLiteral("0"));
  montarAcessosValidos();
}

TPontoAcesso* TAcessoWeb::getPontoAcesso(const QString& nomePontoAcesso) {
  for (const auto& p : FPontosAcessos)
    if (p->getNome() == nomePontoAcesso) return p.get();
  return nullptr;
}

void TAcessoWeb::montarAcessosValidos() {
  for (const auto& p : FPontosAcessos)
    if (temAcesso(p->getNome()).ACESSO) FAcessosValidos.push_back(p.get());
}

void TAcessoWeb::setCodVisao(const QString& codVisao) {
  FCodVisao = codVisao;
  FCtrlAcessoBanco->setCodVisao(codVisao);
}

void TAcessoVisaoColaborador::montarAcesso() {
  addPaginas(paginasColaborador);
}

void TAcessoVisaoGestor::montarAcesso() {
  addPaginas(paginasGestor);
}

}  // namespace kelpo::ui
