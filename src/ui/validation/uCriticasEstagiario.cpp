#include "ui/validation/uCriticasEstagiario.h"

#include "core/db/QueryBuilder.h"
#include "core/util/Util.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/EditMask.h"
#include "ui/validation/uCriticasApoio.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

TCriticasEstagiario::TCriticasEstagiario(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasRemunerado(rotina, dataset, tabela) {
  fTipoValidacao = vtTodos;
}

TCriticasEstagiario::TCriticasEstagiario(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasRemunerado(rotina, tabela, json) {
  fTipoValidacao = vtTodos;
}

bool TCriticasEstagiario::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasEstagiario::DoValidacoesCadastro() {
  TCriticasRemunerado::DoValidacoesCadastro();
  ValidarCamposObrigatorios(QString(), {});
  DoValidarCargaHoraria();
  DoValidarContratoTrabalho();
  DoValidarValeRefeicao();
  DoValidarValeTransporte();
}

void TCriticasEstagiario::DoValidacoesESocial() {
  TCriticasRemunerado::DoValidacoesESocial();
  ValidarCategoriaBolsista();
  if (Bruto(QStringLiteral("codCategoriaEsocial")) != u"901") return;
  ValidarGrupoContratoEstagio();
  ValidarGrupoInstituicao();
  ValidarGrupoAgenteIntegracao();
  ValidarGrupoSupervisor();
}

void TCriticasEstagiario::DoValidarCargaHoraria() {
  const QString carga = Direto(QStringLiteral("idCargaHoraria"));
  if (carga.isEmpty()) return;
  const QStringList linha =
      lerRegistro(QStringLiteral("cargahoraria"), QStringLiteral("t.ch_semanal"),
                  QStringLiteral("t.id = :id"), {{QStringLiteral("id"), int64_t(carga.toLongLong())}}, false);
  if (!linha.isEmpty() && linha.first().toDouble() > 30)
    AddCritica(
        QStringLiteral("idCargaHoraria"),
        s("A carga horária informada infringe o Art.10 da Lei Nº 11.788/2008 e isto caracteriza vínculo "
          "empregatício para os fins da legislação trabalhista e previdenciária"),
        "083");
}

void TCriticasEstagiario::DoValidarContratoTrabalho() {
  if (!fContratos || fContratos->IsEmpty())
    AddAdvertencia(QStringLiteral("contratoTrabalho"), s("O colaborador não possui um contrato de trabalho"),
                   "084");
}

void TCriticasEstagiario::ValidarCategoriaBolsista() {
  static const QStringList bolsistas{"901", "903", "904", "905"};
  if (!bolsistas.contains(Direto(QStringLiteral("codCategoriaEsocial"))) &&
      GetField(QStringLiteral("codCargo")).AsString().isEmpty())
    AddErro(QStringLiteral("codCargo"), s("Cargo não informado"), "066");
}

void TCriticasEstagiario::ValidarGrupoContratoEstagio() {
  if (GetTexto(QStringLiteral("natureza_estagio")).isEmpty())
    AddErro(QStringLiteral("natureza_estagio"), s("Natureza do estágio não informada"), "074");
  if (GetTexto(QStringLiteral("nivel_estagio")).isEmpty())
    AddErro(QStringLiteral("nivel_estagio"), s("Nível do estágio não informado"), "075");
  const QString termino = GetTexto(QStringLiteral("data_termino_estagio"));
  if (termino.isEmpty() || termino == u"0")
    AddErro(QStringLiteral("data_termino_estagio"), s("Data de término do estágio não informada"), "076");
}

void TCriticasEstagiario::ValidarGrupoInstituicao() {
  const QString campo = QStringLiteral("idinstituicao_estagio");
  const QString id = GetTexto(campo);
  if (id.isEmpty() || id == u"0") {
    AddErro(campo, s("Instituição de ensino não informada"), "077");
    return;
  }
  const QStringList linha =
      lerRegistro(QStringLiteral("tabela_estabelecimentos_ensino"), QStringLiteral("t.nome, t.numInscricao"),
                  QStringLiteral("t.id = :id"), {{QStringLiteral("id"), int64_t(id.toLongLong())}}, false);
  if (linha.isEmpty() || linha.at(0).isEmpty())
    AddErro(campo,
            s("Nome da instituição de ensino ") +
                rtl::FormatMaskText(u"00\\.000\\.000\\/0000\\-00;0;_",
                                    linha.isEmpty() ? QString() : linha.at(1)) +
                s(" não informado."),
            "078");
}

void TCriticasEstagiario::ValidarGrupoAgenteIntegracao() {
  const QString campo = QStringLiteral("idagente_integracao");
  const QString id = GetTexto(campo);
  if (id.isEmpty() || id == u"0") return;
  // The agent's columns as stored: a value of blanks counts as given.
  core::TQueryBuilder b(QStringLiteral("tabela_estabelecimentos_ensino"), QStringLiteral("t"), false);
  b.setFields(QStringLiteral("t.nome, t.end_logradouro, t.end_numero, t.end_cep, t.end_uf"));
  b.addWhere(QStringLiteral("t.id = :id"), {{QStringLiteral("id"), int64_t(id.toLongLong())}});
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  QStringList linha;
  for (int i = 0; i < 5; ++i) linha << (q->Fields(i).IsNull() ? QString() : q->Fields(i).AsString());
  if (linha.join(QString()).trimmed().isEmpty()) return;
  struct Regra {
    int coluna;
    const char *codigo, *mensagem;
  };
  for (const Regra& r : {Regra{0, "078", "O nome do agente integração não foi informado"},
                         Regra{1, "079", "O endereço do agente integração não foi informado"},
                         Regra{3, "080", "O CEP do agente integração não foi informado"},
                         Regra{2, "081", "O número do agente integração não foi informado"},
                         Regra{4, "082", "A UF do agente integração não foi informada"}})
    if (linha.at(r.coluna).isEmpty()) AddErro(campo, s(r.mensagem), s(r.codigo));
}

void TCriticasEstagiario::ValidarGrupoSupervisor() {
  const QString cpf = GetTexto(QStringLiteral("cpf_supervisor_estagio")),
                nome = GetTexto(QStringLiteral("nome_supervisor"));
  if (cpf.isEmpty() && nome.isEmpty()) return;
  if (cpf.isEmpty())
    AddErro(QStringLiteral("cpf_supervisor_estagio"), s("CPF do supervisor do estágio não foi informado"),
            "085");
  else if (!core::validarCPF(cpf))
    AddErro(QStringLiteral("cpf_supervisor_estagio"),
            s("CPF informado para o supervisor do estágio é inválido"), "085");
  if (nome.isEmpty())
    AddErro(QStringLiteral("nome_supervisor"), s("Nome do supervisor do estágio não foi informado"), "086");
}

}  // namespace kelpo::ui
