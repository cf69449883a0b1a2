#include "core/update/ModelosEmailSistema.h"

#include "core/update/CargaPadrao.h"
#include "core/util/funcoesEmail.h"
#include "platform/db/Connection.h"

#include <QSet>
#include <array>
#include <stdexcept>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

const QString kSaudacao = u"Atenciosamente,"_s;
const QString kRH = u"Recursos Humanos"_s;

const std::array<TModeloEmailSistema, 13>& modelos() {
  static const std::array<TModeloEmailSistema, 13> lista{{
      {u"0001"_s,
       u"LEMBRAR_SENHA_COLABORADOR"_s,
       u"Lembrar senha do colaborador"_s,
       u"Portal Torvik - Envio de senha de acesso"_s,
       {u"<pessoas.nome>, "_s,
        u"Conforme solicitado, estamos enviando a sua senha de acesso ao Portal Torvik."_s,
        {},
        u"Senha de acesso: <pessoas.portal_senha>"_s,
        {},
        u"Informamos que a senha de acesso ao Portal é pessoal e intransferível."_s}},
      {u"0002"_s,
       u"LEMBRAR_SENHA_CANDIDATO"_s,
       u"Lembrar senha do candidato"_s,
       u"Portal Torvik - Envio de senha de acesso"_s,
       {u"<candidatos.nome>, "_s,
        u"Conforme solicitado, estamos enviando a sua senha de acesso ao Portal Torvik."_s,
        {},
        u"Senha de acesso: <candidatos.portal_senha>"_s,
        {},
        u"Informamos que a senha de acesso ao Portal é pessoal e intransferível."_s}},
      {u"0009"_s,
       u"EMAIL_BOAS_VINDAS"_s,
       u"Boas vindas no portal"_s,
       u"Portal Torvik - Seja bem vindo ao Portal de Recursos Humanos"_s,
       {u"<pessoas.nome>,"_s,
        u"Você já pode acessar o Portal de Recursos Humanos."_s,
        {},
        u"Seus dados para login são:"_s,
        u"Usuário: <pessoas.portal_login>"_s,
        u"Senha: <pessoas.portal_senha>"_s,
        {},
        u"As seguintes informações estão atualmente disponíveis no Portal:"_s,
        u"<pessoas.lista_funcionalidades_disp>"_s,
        {},
        u"Acesse o portal através do seguinte endereço: <sistema.URLPortal>"_s,
        {},
        kSaudacao,
        kRH}},
      {u"0012"_s,
       u"EMAIL_QUADRO_AVISOS"_s,
       u"Inclusão de quadro de aviso no portal"_s,
       u"Portal Torvik - Aviso: <portal_quadroAvisos.titulo>"_s,
       {u"<portal_quadroAvisos.texto>"_s,
        {},
        u"<portal_quadroavisos.anexosFormatados>"_s,
        {},
        kSaudacao,
        kRH}},
      {u"0010"_s,
       u"PARTICIPANTES_TURMA"_s,
       u"Participantes da turma"_s,
       u"Portal Torvik - Inscrição como PARTICIPANTE da turma <turma.nome>"_s,
       {u"<pessoas.nome>,"_s,
        u"Você foi inscrito como PARTICIPANTE na turma <turma.nome> que inicia em <turma.dataInicio> as "
        u"<turma.horaInicio>, com carga horária de <turma.cargaHorariaTotal> horas."_s,
        {},
        u"Aulas desta turma:"_s,
        u"<turma.listaAulas>"_s,
        {},
        u"Caso tenha alguma dúvida, entrar em contato."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0011"_s,
       u"LISTA_ESPERA_TURMA"_s,
       u"Lista de espera da turma"_s,
       u"Portal Torvik - Inscrição na LISTA DE ESPERA da turma <turma.nome>"_s,
       {u"<pessoas.nome>,"_s,
        u"Você foi inscrito na LISTA DE ESPERA da turma <turma.nome> que inicia em <turma.dataInicio> as "
        u"<turma.horaInicio> horas."_s,
        {},
        u"Sua posição na lista é <lista_espera.ordem>"_s,
        {},
        u"Aguarde nosso contato no caso de disponibilização de vagas de acordo com a sua posição na lista."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0004"_s,
       u"ETAPA_PROCESSO_SELETIVO"_s,
       u"Candidato aprovado"_s,
       u"Portal Torvik - Aprovado na ETAPA do Processo Seletivo <sel_processos.nome>"_s,
       {u"<candidatos.nome>,"_s,
        u"Você foi aprovado(a) na ETAPA <sel_proc_etapas.nome> do Processo Seletivo <sel_processos.nome>."_s,
        {},
        u"Dentro de alguns dias entraremos em contato para lhe informar sobre as próximas etapas."_s,
        {},
        u"ATENÇÃO: A aprovação em uma etapa não implica automaticamente na seleção para contratação do "
        u"candidato. Apenas quer dizer que você continua participando do processo seletivo."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0003"_s,
       u"PROCESSO_SELETIVO"_s,
       u"Candidato selecionado"_s,
       u"Portal Torvik - Candidato selecionado no Processo Seletivo <sel_processos.nome>"_s,
       {u"<candidatos.nome>,"_s,
        u"Parabéns! Você foi SELECIONADO(A) no Processo Seletivo <sel_processos.nome>."_s,
        {},
        u"Dentro de alguns dias entraremos em contato para lhe informar os próximos passos referentes à "
        u"contratação."_s,
        {},
        u"Enquanto isso, você deve preparar toda a documentação necessária."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0006"_s,
       u"PROCESSO_SELETIVO_REQUISITANTE"_s,
       u"Feedback requisitantes"_s,
       u"Portal Torvik - Feedback sobre a Requisição de Pessoal <sel_requisicoes.nome>"_s,
       {u"Caros, "_s,
        {},
        u"Informamos que a Requisição de Pessoal <sel_requisicoes.nome> foi atendida pelo Processo Seletivo "
        u"<sel_processos.nome>. "_s,
        {},
        u"O(s) seguinte(s) candidato(s) foi(ram) selecionado(s):"_s,
        u"<sel_processos.listaSelecionados>"_s,
        {},
        u"A partir deste momento, o(s) candidato(s) estarão aguardando o processo de admissão para inclusão "
        u"na "
        u"folha de pagamento."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0005"_s,
       u"PROCESSO_SELETIVO"_s,
       u"Feedback dos candidados não selecionados"_s,
       u"Portal Torvik - Feedback do Processo Seletivo <sel_processos.nome>"_s,
       {u"<candidatos.nome>, "_s,
        u"Informamos que infelizmente você não foi selecionado no Processo Seletivo: <sel_processos.nome>."_s,
        {},
        u"Seu currículo continua em nossa base de dados e você ainda pode participar de outros processos "
        u"seletivos no futuro, por isso continue mantendo-o atualizado."_s,
        {},
        u"Certos de sua compreensão."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0007"_s,
       u"PROCESSO_SELETIVO_AVISO_INSCRICAO_CANDIDATO_PORTAL"_s,
       u"Inscrição candidato portal"_s,
       u"Portal Torvik - Candidato <candidatos.nome> inscreveu-se no processo seletivo <sel_processos.nome>"_s,
       {u"Caros,"_s,
        {},
        u"O candidato a seguir inscreveu-se no processo seletivo <sel_processos.nome> através do Portal Web."_s,
        {},
        u"DADOS BÁSICOS DO CANDIDATO"_s,
        {},
        u"Data cadastro: <candidatos.datacadastro>"_s,
        u"Data/hora inscrição: <candidatos.inscricaodatahora>"_s,
        u"Nome: <candidatos.nome>"_s,
        u"CPF: <candidatos.cpf>"_s,
        u"Sexo: <candidatos.sexo>"_s,
        u"Escolaridade: <candidatos.nomeescolaridade>"_s,
        u"Área de interesse: <candidatos.nomeareainteresse>"_s,
        {},
        kSaudacao,
        kRH}},
      {u"0008"_s,
       u"AVISO_RECIBO_PARAMENTO"_s,
       u"Aviso da disponibilização do recibo de pagamento para o Portal Torvik"_s,
       u"Portal Torvik - Recibo de pagamento disponibilizado: <processo.tipo_calculo> - <processo.mes_ano>"_s,
       {u"<pessoas.nome>,"_s,
        u"Seu recibo de pagamento <processo.tipo_calculo> - <processo.mes_ano> está disponível no Portal "
        u"para "
        u"consulta ou revisão."_s,
        {},
        u"Informe-nos até o dia <processo.datalimiteconferencia> caso tenha encontrado alguma inconsistência."_s,
        {},
        kSaudacao,
        kRH}},
      {u"0013"_s,
       u"EMAIL_INATIVACAO_USUARIO"_s,
       u"Notificação de afastamento de colaboradores"_s,
       u"Desligamento de colaborador"_s,
       {u"Aos setores responsáveis,"_s,
        u"Comunicamos o desligamento do Colaborador <pessoas.nome> na data <pessoas.datarescisao>."_s,
        {},
        kSaudacao,
        kRH}},
  }};
  return lista;
}

}  // namespace

std::span<const TModeloEmailSistema> modelosEmailSistema() {
  return modelos();
}

const TModeloEmailSistema& modeloEmailSistema(const QString& codigoSistema) {
  for (const TModeloEmailSistema& m : modelos())
    if (m.codigoSistema == codigoSistema) return m;
  throw std::out_of_range("modelo de e-mail do sistema desconhecido");
}

QStringList inserirModelosEmailSistema(db::Connection& conexao, const QStringList& codigosSistema) {
  QStringList codigos;
  if (!tabelaExiste(conexao, u"modelo_emails"_s)) {
    for (qsizetype i = 0; i < codigosSistema.size(); ++i) codigos << QString();
    return codigos;
  }
  // Read once, as the models of one step are looked up together.
  QSet<QString> presentes;
  for (const db::Row& r :
       conexao.Query(u"select trim(codigoSistema) from modelo_emails where codigoSistema is not null"_s).rows)
    presentes.insert(r[0].toString());
  for (const QString& codigoSistema : codigosSistema) {
    if (presentes.contains(codigoSistema)) {
      codigos << QString();
      continue;
    }
    const TModeloEmailSistema& m = modeloEmailSistema(codigoSistema);
    const TFragmentoSql insercao =
        getInsertModeloEmailSistema(m.nome, m.assunto, m.linhas.join(u'\r'), m.codigoSistema, m.rotina);
    codigos << conexao.Query(insercao.texto + u" returning codigo"_s, insercao.valores)
                   .rows.at(0)
                   .at(0)
                   .toString();
    presentes.insert(codigoSistema);
  }
  return codigos;
}

}  // namespace kelpo::core
