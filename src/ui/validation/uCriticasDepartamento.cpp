#include "ui/validation/uCriticasDepartamento.h"

#include "core/util/Util.h"
#include "core/util/funcoesValidacao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

#include <QSet>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

bool TCriticasDepartamento::Validate() {
  DoValidacoesComuns();
  DoValidacoesCadastro();
  return TCriticasGeral::Validate();
}

void TCriticasDepartamento::DoValidacoesComuns() {
  if (CampoValido(QStringLiteral("codigo")) && GetTexto(QStringLiteral("codigo")).isEmpty())
    AddErro(QStringLiteral("codigo"), s("Código não informado"), "001");
  if (CampoValido(QStringLiteral("nome")) && GetTexto(QStringLiteral("nome")).isEmpty())
    AddErro(QStringLiteral("nome"), s("Nome não informado"), "002");
}

void TCriticasDepartamento::DoValidacoesCadastro() {
  const QString vagas = QStringLiteral("numVagas"), ocupadas = QStringLiteral("numVagasOcupadas");
  if (livre(vagas)) {
    const db::Field& f = GetField(vagas);
    const db::Field* controle = GetConfiguracaoKelpo(QStringLiteral("efetuaControleVagasDepto"));
    if (controle && controle->AsString().trimmed() == u"S" && FieldExists(ocupadas) && !f.IsNull() &&
        !GetField(ocupadas).IsNull() && GetNumero(vagas) < GetNumero(ocupadas))
      AddErro(vagas, s("Quantidade de vagas menor que quantidade de vagas ocupadas"), "004");
    if (!f.IsNull() && GetNumero(vagas) < 0)
      AddErro(vagas, s("Quantidade de vagas não pode ser menor que zero"), "005");
  }

  const QString sigla = QStringLiteral("sigla");
  const db::Field* integra = GetParametroGeralFolha(QStringLiteral("col_integra"));
  const db::Field* online = GetParametroGeralFolha(QStringLiteral("onlineDepartamento"));
  if (CampoValido(sigla) && integra && online && integra->AsString().trimmed() == u"1" &&
      online->AsString().trimmed() == u"1" && GetTexto(sigla).isEmpty())
    AddErro(sigla, s("Sigla deve ser preenchida para integração com quenda"), "006");

  const QString numero = QStringLiteral("numInscricao");
  if (CampoValido(numero)) {
    const QString tipo = GetField(QStringLiteral("tipoInscricao")).AsString().trimmed();
    const QString n = GetTexto(numero);
    if ((tipo == u"1" && !core::validarCNPJ(n)) || (tipo == u"2" && !core::validarCEI(n)) ||
        (tipo == u"3" && !core::validarCPF(n)))
      AddErro(numero, s("Número de inscrição não informado ou inválido"), "007");
  }
  if (!GetTexto(QStringLiteral("tipoInscricao")).isEmpty() && CampoValido(QStringLiteral("razaoSocial")) &&
      GetTexto(QStringLiteral("razaoSocial")).isEmpty())
    AddErro(QStringLiteral("razaoSocial"),
            s("Razão social é obrigatória para tomador com número de inscrição informado"), "008");

  doValidarCodigo();

  if (CampoValido(QStringLiteral("codigo")) && !GetTexto(QStringLiteral("codigo")).isEmpty() &&
      StateIsInsert() && CampoValido(QStringLiteral("situacao")) &&
      GetTexto(QStringLiteral("situacao")) == u"0") {
    const QString divisao = GetField(QStringLiteral("codDivisao")).AsString().trimmed();
    if (existeRegistro(QStringLiteral("departamentos"),
                       QStringLiteral("t.codigo = :codigo and t.inativo = '1'"),
                       {{QStringLiteral("codigo"), divisao}}))
      AddErro(QStringLiteral("situacao"),
              s("A divisão selecionada está inativada. Situação: ATIVO para a sub-divisão: ") + divisao +
                  s(" é inválida."),
              "010");
  }

  const QString municipio = QStringLiteral("codMunicipio");
  if (CampoValido(municipio) && !GetTexto(municipio).isEmpty() &&
      !existeRegistro(QStringLiteral("tabela_municipios"), QStringLiteral("t.codigo = :codigo"),
                      {{QStringLiteral("codigo"), GetTexto(municipio)}}))
    AddErro(municipio, s("Código do município inexistente na tabela de municípios"), "011");

  const QString vagasCargo = QStringLiteral("numVagasCargo");
  if (CampoValido(vagasCargo) && GetTexto(QStringLiteral("controlaLotacaoCargoDep")) == u"1" &&
      StateIsEdit() && GetNumero(vagas) < GetNumero(vagasCargo))
    AddAdvertencia(vagasCargo,
                   s("A quantidade de vagas definida para este departamento está menor que o total (") +
                       GetTexto(vagasCargo) + s(") das vagas definidas no controle de lotação de cargos."),
                   "039");

  if (dsLotacoes) {
    QSet<QString> vistas;
    bool repetida = false;
    percorrer(*dsLotacoes, [&] {
      const QString h = dsLotacoes->FieldByName(QStringLiteral("codHierarquia")).AsString().trimmed();
      if (vistas.contains(h)) repetida = true;
      vistas.insert(h);
    });
    if (repetida)
      AddErro(QStringLiteral("codLotacao"),
              s("Cada hierarquia só poderá ter uma lotação tributária vinculada ao departamento"), "031");
  }
}

// Duplicates are looked for over every department, whatever the user may see.
void TCriticasDepartamento::doValidarCodigo() {
  if (!FieldExists(QStringLiteral("codigo"))) return;
  const db::Field& f = GetField(QStringLiteral("codigo"));
  const QString codigo = f.AsString().trimmed();
  if (codigo.isEmpty()) return;
  if (!StateIsInsert() && f.OldValue().toString().trimmed() == codigo) return;
  if (existeRegistro(QStringLiteral("departamentos"), QStringLiteral("t.codigo = :codigo"),
                     {{QStringLiteral("codigo"), codigo}}, false))
    AddErro(QStringLiteral("codigo"), s("Código já existe para outra divisão de departamento"), "009");
}

}  // namespace kelpo::ui
