#include "ui/validation/UCriticasAfastamentoTemporario.h"

#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "ui/validation/uCriticasApoio.h"

#include <cmath>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

// Days of other leaves for the same disease, and the window of the critique.
constexpr int kJanelaCid = 60;

const QString kMensagem104 =
    QStringLiteral("Movimentação não é permitida para colaboradores com categoria 104.");
const QString kMensagem19 = QStringLiteral(
    "Movimentação somente é permitida para colaboradores com as categorias [301, 302, 303, 306, 307, 309].");

bool grupo(const QString& categoria, char digito) {
  return categoria.startsWith(QLatin1Char(digito));
}

bool emLista(const QString& categoria, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (categoria.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The leave's days, counting both ends.
int dias(rtl::TDateTime inicio, rtl::TDateTime fim) {
  return int(std::floor(fim.dayNumber()) - std::floor(inicio.dayNumber())) + 1;
}

struct RegraMotivo {
  const char* motivo;
  const char* codigoRescisao;
  const char* codigoOutra;
  // The category fails the rule of a termination movement / of another one.
  bool (*falhaRescisao)(const QString&);
  const QString* mensagemRescisao;
  bool (*falhaOutra)(const QString&);
  const char* mensagemOutra;
};

bool e104(const QString& c) {
  return c == u"104";
}
bool nao410NemGrupo3(const QString& c) {
  return c != u"410" && !grupo(c, '3');
}
bool naoGrupo1(const QString& c) {
  return !grupo(c, '1');
}
bool nemGrupo1Nem3(const QString& c) {
  return !grupo(c, '1') && !grupo(c, '3');
}
bool motivo14(const QString& c) {
  return !grupo(c, '1') && !emLista(c, {"301", "302", "303", "306", "307", "309", "310", "312"});
}
bool motivo19(const QString& c) {
  return !emLista(c, {"301", "302", "303", "306", "307", "309"});
}
bool motivo24Rescisao(const QString& c) {
  return !emLista(c, {"301", "302", "303", "306", "307", "309", "310", "312"});
}
bool motivo24Outra(const QString& c) {
  return c != u"721" && !grupo(c, '1') && !grupo(c, '2') && !grupo(c, '3');
}
bool motivo31(const QString& c) {
  return !emLista(c, {"301", "307"});
}
bool nao104(const QString& c) {
  return c != u"104";
}
bool naoGrupo2(const QString& c) {
  return !grupo(c, '2');
}

const QString kSo104 =
    QStringLiteral("Movimentação somente é permitida para colaboradores com categoria 104.");

const RegraMotivo kMotivos[] = {
    {"05", "042", "042", nullptr, nullptr, nao410NemGrupo3,
     "Movimentação permitada apenas para categoria eSocial [410] ou do grupo [3]"},
    {"10", "046", "046", nullptr, nullptr, nao410NemGrupo3,
     "Movimentação permitada apenas para categoria [410] ou do grupo [3]"},
    {"12", "047", "047", e104, &kMensagem104, naoGrupo1,
     "Movimentação permitada apenas para categoria do grupo [1]"},
    {"13", "048", "048", e104, &kMensagem104, nemGrupo1Nem3,
     "Movimentação permitada apenas para categoria dos grupos [1] e [3]"},
    {"14", "049", "049", nullptr, nullptr, motivo14,
     "Movimentação permitada apenas para categoria do grupo [1] ou [301, 302, 303, 306, 307, 309, 310, 312]"},
    {"15", "050", "050", e104, &kMensagem104, nullptr, nullptr},
    {"18", "052", "052", e104, &kMensagem104, nullptr, nullptr},
    {"19", "053", "053", motivo19, &kMensagem19, nullptr, nullptr},
    {"20", "054", "054", motivo19, &kMensagem19, nullptr, nullptr},
    {"23", "055", "055", motivo19, &kMensagem19, nullptr, nullptr},
    {"24", "055", "056", motivo24Rescisao, &kMensagem19, motivo24Outra,
     "Movimentação somente é permitida para colaboradores com categoria [721] ou dos grupos [1], [2] e [3]"},
    {"26", "057", "057", e104, &kMensagem104, naoGrupo1,
     "Movimentação somente é permitida para colaboradores com categoria do grupo [1]"},
    {"27", "058", "058", nullptr, nullptr, naoGrupo1,
     "Movimentação somente é permitida para colaboradores com categoria do grupo [1]"},
    {"28", "059", "059", e104, &kMensagem104, nemGrupo1Nem3,
     "Movimentação somente é permitida para colaboradores com categoria dos grupos [1] e [3]"},
    {"30", "060", "060", e104, &kMensagem104, nullptr, nullptr},
    {"31", "061", "061", e104, &kMensagem104, motivo31,
     "Movimentação somente é permitida para colaboradores com as categorias [301] e [307]"},
    {"34", "063", "063", nao104, &kSo104, naoGrupo2,
     "Movimentação somente é permitida para colaboradores com categoria do grupo [2]"},
    {"35", "061", "061", e104, &kMensagem104, nullptr, nullptr},
};

}  // namespace

TCriticasAfastamentoTemporario::TRegraCategoria TCriticasAfastamentoTemporario::regraCategoria(
    const QString& motivo, const QString& categoria, bool rescisao) {
  for (const RegraMotivo& r : kMotivos) {
    if (motivo != QLatin1String(r.motivo)) continue;
    if (rescisao && r.falhaRescisao && r.falhaRescisao(categoria))
      return {s(r.codigoRescisao), *r.mensagemRescisao};
    if (!rescisao && r.falhaOutra && r.falhaOutra(categoria)) return {s(r.codigoOutra), s(r.mensagemOutra)};
    return {};
  }
  return {};
}

// Date fields are read through the accessor, so a record without them stops the rules.
bool TCriticasAfastamentoTemporario::dataNula(const char* campo) const {
  GetField(s(campo));
  return std::trunc(GetData(s(campo)).dayNumber()) == 0;
}

rtl::TDateTime TCriticasAfastamentoTemporario::data(const char* campo) const {
  return dataNula(campo) ? rtl::TDateTime() : rtl::DateOf(GetData(s(campo)));
}

bool TCriticasAfastamentoTemporario::Validate() {
  DoValidacoesComuns();
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasAfastamentoTemporario::DoValidacoesComuns() {
  if (CampoValido(QStringLiteral("idPessoa")) && GetNumero(QStringLiteral("idPessoa")) < 1)
    AddErro(QStringLiteral("idPessoa"), s("Colaborador não informado"), "001");
  if (CampoValido(QStringLiteral("codMovimentacao")) && GetTexto(QStringLiteral("codMovimentacao")).isEmpty())
    AddErro(QStringLiteral("codMovimentacao"), s("Código da movimentação não informado"), "002");
  if (CampoValido(QStringLiteral("codSituacao")) && GetTexto(QStringLiteral("codSituacao")).isEmpty())
    AddErro(QStringLiteral("codSituacao"), s("Situação da movimentação não informada"), "003");
  if (CampoValido(QStringLiteral("caracteristica")) && CampoValido(QStringLiteral("dataFinal")) &&
      GetTexto(QStringLiteral("caracteristica")) == u"J" && dataNula("dataFinal"))
    AddErro(QStringLiteral("dataFinal"), s("Data final não informada"), "004");
  const QString sefip = GetTexto(QStringLiteral("codSefip"));
  if (CampoValido(QStringLiteral("codSefip")) && (sefip == u"P2" || sefip == u"O2") &&
      CampoValido(QStringLiteral("idMovimentacaoOrigem")) &&
      GetTexto(QStringLiteral("idMovimentacaoOrigem")).isEmpty())
    AddErro(QStringLiteral("idMovimentacaoOrigem"), s("Movimentação/afastamento de origem não informado"),
            "040");
  if (GetTexto(QStringLiteral("codMovimentacao")).toUpper().contains(u"AX") &&
      (GetTexto(QStringLiteral("numero_processo")).isEmpty() ||
       GetNumero(QStringLiteral("percentual_carga")) == 0 || GetNumero(QStringLiteral("carga_horaria")) == 0))
    AddErro(QStringLiteral("Layoff"),
            s("Campos do Layoff (Número do processo, carga horária ou percentual) não informados"), "050");
}

bool TCriticasAfastamentoTemporario::PermiteAlterarMovimentacaoX() {
  const int64_t id = int64_t(GetNumero(QStringLiteral("id")));
  const QStringList vinculada =
      lerRegistro(QStringLiteral("rescisoes"), QStringLiteral("t.tipoRescisao"),
                  QStringLiteral("t.idPessoasMovimentacoes = :id and t.tipoRescisaoAnt = 'N'"), {{"id", id}});
  const QString tipo = vinculada.value(0);
  if (!tipo.startsWith(u'X') ||
      GetTexto(QStringLiteral("codMovimentacao")) == GetTexto(QStringLiteral("codMovimentacaoAtual")))
    return true;
  if (GetTexto(QStringLiteral("caracteristica")) != u"R")
    return GetTexto(QStringLiteral("caracteristicaAtual")) == u"R";
  const int64_t pessoa = int64_t(GetNumero(QStringLiteral("idPessoa")));
  if (existeRegistro(QStringLiteral("rescisoes"),
                     QStringLiteral("t.idPessoa = :pessoa and t.tipoRescisao = 'N'"), {{"pessoa", pessoa}}))
    return false;
  core::TQueryBuilder b(QStringLiteral("rescisoes"), QStringLiteral("t"), true);
  b.setFields(QStringLiteral("t.tipoRescisao"));
  b.addWhere(QStringLiteral("t.idPessoa = :pessoa and t.tipoRescisao like 'X%' and t.tipoRescisaoAnt = 'N'"),
             {{QStringLiteral("pessoa"), pessoa}});
  b.setOrderBy(QStringLiteral("t.tipoRescisao desc"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return false;
  q->First();
  return q->Fields(0).AsString().trimmed().mid(1, 1) == tipo.mid(1, 1);
}

int TCriticasAfastamentoTemporario::GetDiasMovCid(rtl::TDateTime inicio) {
  if (!CampoValido(QStringLiteral("codCID")) || GetTexto(QStringLiteral("codCID")).isEmpty()) return 0;
  core::TQueryBuilder b(QStringLiteral("pessoas_movimentacoes"), QStringLiteral("m"), true);
  b.setFields(
      QStringLiteral("coalesce(sum(cast(m.dataFinal as date) - cast(m.dataInicial as date) + 1), 0)"));
  b.addWhere(QStringLiteral("m.idPessoa = :pessoa and m.id <> :id and trim(m.codCID) = :cid and "
                            "m.dataFinal >= cast(:inicio as date) - %1 and m.dataFinal < :inicio")
                 .arg(kJanelaCid),
             {{QStringLiteral("pessoa"), int64_t(GetNumero(QStringLiteral("idPessoa")))},
              {QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))},
              {QStringLiteral("cid"), GetTexto(QStringLiteral("codCID"))},
              {QStringLiteral("inicio"), inicio}});
  return int(b.CreateQuery()->Fields(0).AsFloat());
}

void TCriticasAfastamentoTemporario::DoValidacoesCadastro() {
  const int64_t pessoa = int64_t(GetNumero(QStringLiteral("idPessoa")));
  const int64_t id = int64_t(GetNumero(QStringLiteral("id")));
  bool admitidoDepois = false;
  int64_t grupoPagamento = 0;
  {
    core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
    b.setFields(QStringLiteral("p.dataAdmissao, h.numInscricao, p.idGrupoPagamento"));
    b.addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                  QStringLiteral("h.codigo = p.codHierarquia"));
    b.addWhere(QStringLiteral("p.id = :id"), {{QStringLiteral("id"), pessoa}});
    auto q = b.CreateQuery();
    if (!q->IsEmpty()) {
      q->First();
      CNPJEmpregador = q->Fields(1).AsString().trimmed();
      grupoPagamento = q->Fields(2).IsNull() ? 0 : q->Fields(2).AsLargeInt();
      admitidoDepois = !q->Fields(0).IsNull() && !dataNula("dataInicial") &&
                       rtl::DateOf(q->Fields(0).AsDateTime()) > data("dataInicial");
    }
  }
  const QStringList tipo = lerRegistro(
      QStringLiteral("tabela_movimentacoes"),
      QStringLiteral("t.caracteristica, t.numeroMaximoDias, t.numeroMinimoDias, t.permiteColisao"),
      QStringLiteral("t.codigo = :codigo"), {{"codigo", GetTexto(QStringLiteral("codMovimentacao"))}});
  const QString maximo = tipo.value(1), minimo = tipo.value(2), colisao = tipo.value(3);

  const bool mudouParaR =
      (CampoValido(QStringLiteral("alterouMovimentacaoR")) &&
       GetTexto(QStringLiteral("alterouMovimentacaoR")) == u"1") ||
      (CampoValido(QStringLiteral("movimentacaoX")) && GetTexto(QStringLiteral("movimentacaoX")) == u"1");
  if (mudouParaR && CampoValido(QStringLiteral("dataFinal")) && dataNula("dataFinal"))
    AddErro(QStringLiteral("dataFinal"), s("Data final não informada"), "005");
  if (mudouParaR && CampoValido(QStringLiteral("observacao")) &&
      GetTexto(QStringLiteral("observacao")).isEmpty())
    AddErro(QStringLiteral("observacao"), s("Observação não informada"), "006");
  if (!PermiteAlterarMovimentacaoX())
    AddErro(QStringLiteral("codMovimentacao"),
            s("A movimentação informada não tem característica de rescisão ou está em choque com outra"),
            "007");
  if (CampoValido(QStringLiteral("dataInicial")) && dataNula("dataInicial"))
    AddErro(QStringLiteral("dataInicial"), s("Data inicial não informada"), "008");

  const rtl::TDateTime inicio = data("dataInicial"), fim = data("dataFinal");
  const bool comInicio = !dataNula("dataInicial");
  if (comInicio && CampoValido(QStringLiteral("dataFinal")) && !dataNula("dataFinal")) {
    if (fim < inicio) {
      AddErro(QStringLiteral("dataFinal"), s("Data final não pode ser menor que a data inicial"), "009");
    } else {
      const int afastado = dias(inicio, fim);
      if (!maximo.isEmpty() && maximo.toInt() > 0 && afastado > maximo.toInt())
        AddErro(QStringLiteral("qtdDias"),
                s("Número de dias afastado supera o número de dias definido na movimentação"), "010");
      if (!minimo.isEmpty() && minimo.toInt() > 0 && afastado + GetDiasMovCid(inicio) < minimo.toInt())
        AddErro(QStringLiteral("qtdDias"),
                s("Número de dias afastado é inferior ao mínimo definido na movimentação"), "011");
    }
  }
  if (admitidoDepois)
    AddErro(QStringLiteral("dataInicial"),
            s("Data incial da movimentação deve ser superior a data de admissão do colaborador"), "012");

  // Another movement of the person that does not allow collisions either, over the same days.
  if (colisao == u"0" && comInicio) {
    QString condicao = QStringLiteral(
        "t.idPessoa = :pessoa and t.id <> :id and exists (select 1 from tabela_movimentacoes tm where "
        "tm.codigo = "
        "t.codMovimentacao and tm.permiteColisao = '0') and ((t.dataInicial <= :inicio and (t.dataFinal is "
        "null or "
        "t.dataFinal >= :inicio))");
    db::Params valores{
        {QStringLiteral("pessoa"), pessoa}, {QStringLiteral("id"), id}, {QStringLiteral("inicio"), inicio}};
    if (dataNula("dataFinal")) {
      condicao += QStringLiteral(" or t.dataInicial >= :inicio)");
    } else {
      condicao += QStringLiteral(
          " or (t.dataInicial <= :fim and (t.dataFinal is null or t.dataFinal >= :fim)) or (t.dataInicial >= "
          ":inicio "
          "and t.dataFinal <= :fim))");
      valores.set(QStringLiteral("fim"), fim);
    }
    if (existeRegistro(QStringLiteral("pessoas_movimentacoes"), condicao, valores))
      AddErro(QStringLiteral("codMovimentacao"),
              s("A movimentação está em colisão com outra, ou seja, referem-se ao mesmo período"), "013");
  }

  const QString codigo = GetTexto(QStringLiteral("codMovimentacao"));
  if (!codigo.isEmpty() && codigo == GetTexto(QStringLiteral("codMovimentacaoLR"))) {
    if (dataNula("dataFinal")) {
      AddErro(QStringLiteral("dataFinal"), s("Data final não informada"), "014");
    } else if (comInicio) {
      int aGozar = dias(inicio, fim);
      if (GetTexto(QStringLiteral("tipoValidacao")) == u"A")
        aGozar = std::max(0, aGozar - int(GetNumero(QStringLiteral("diasAnterior"))));
      const QStringList saldo = lerRegistro(QStringLiteral("fp_licenca_remunerada"),
                                            QStringLiteral("coalesce(sum(t.numDiasSaldo), 0)"),
                                            QStringLiteral("t.idPessoa = :pessoa"), {{"pessoa", pessoa}});
      if (aGozar > 0 && aGozar > saldo.value(0).replace(u',', u'.').toDouble())
        AddErro(QStringLiteral("qtdDias"),
                s("Saldo de licença remunerada insuficiente para o período de gozo informado"), "015");
    }
  }

  const QString cid = GetTexto(QStringLiteral("codCID"));
  if (!cid.isEmpty() && comInicio) {
    QString janela;
    db::Params valores{{QStringLiteral("pessoa"), pessoa},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("cid"), cid},
                       {QStringLiteral("inicio"), inicio}};
    if (dataNula("dataFinal")) {
      janela = QStringLiteral(
          "((t.dataFinal >= cast(:inicio as date) - %1 and t.dataFinal < :inicio) or t.dataInicial > "
          ":inicio)");
    } else {
      janela = QStringLiteral(
          "((t.dataFinal >= cast(:inicio as date) - %1 and t.dataFinal < cast(:fim as date) + %1) or "
          "(t.dataInicial > cast(:inicio as date) - %1 and t.dataInicial <= cast(:fim as date) + %1))");
      valores.set(QStringLiteral("fim"), fim);
    }
    if (existeRegistro(QStringLiteral("pessoas_movimentacoes"),
                       QStringLiteral("t.idPessoa = :pessoa and t.id <> :id and trim(t.codCID) = :cid and ") +
                           janela.arg(kJanelaCid),
                       valores)) {
      AddCritica(QStringLiteral("codCID"),
                 s("Existe movimentação com o mesmo CID para este colaborador em menos de ") +
                     QString::number(kJanelaCid) + s(" dias"),
                 "016");
      // Kept as it stands: the field already holds the critique above, so this one never shows.
      if (GetTexto(QStringLiteral("codSEFIP")) != u"P2")
        AddCritica(QStringLiteral("codCID"),
                   s("Movimentação com o mesmo CID em menos de ") + QString::number(kJanelaCid) +
                       s(" dias, selecionar movimentação com código SEFIP P2"),
                   "017");
    }
  }

  if (GetTexto(QStringLiteral("caracteristica")) == u"R" && comInicio) {
    const rtl::TDateTime competencia = data("fDataInicio");
    int a1, m1, d1, a2, m2, d2;
    rtl::DecodeDate(inicio, a1, m1, d1);
    rtl::DecodeDate(competencia, a2, m2, d2);
    if ((GetTexto(QStringLiteral("tipoValidacao")) == u"I" || a1 != a2 || m1 != m2) &&
        existeRegistro(
            QStringLiteral("fp_processos"),
            QStringLiteral("t.idGrupoPagamento = :grupo and t.bloqueado = '1' and t.dataInicio >= :inicio"),
            {{QStringLiteral("grupo"), grupoPagamento}, {QStringLiteral("inicio"), inicio}}))
      AddErro(QStringLiteral("codMovimentacao"),
              s("Inclusão e/ou alteração de movimentação não permitida porque existem processos bloqueados "
                "após a "
                "data da movimentação informada."),
              "018");
  }
}

void TCriticasAfastamentoTemporario::DoValidacoesESocial() {
  const QString motivo = GetTexto(QStringLiteral("codMotivoESocial"));
  const QString categoria = GetTexto(QStringLiteral("codCategoriaColaborador"));
  if (motivo.isEmpty()) {
    AddCritica(QStringLiteral("codMotivoESocial"),
               s("Código do motivo do eSocial não informado no cadastro da movimentação. O registro não será "
                 "enviado ao eSocial."),
               "019");
    return;
  }
  auto vazio = [&](const char* campo) { return GetTexto(s(campo)).isEmpty(); };
  if (motivo == u"14") {
    if (vazio("cnpjCessaoRequisicao"))
      AddErro(QStringLiteral("cnpjCessaoRequisicao"),
              s("CNPJ do órgão/entidade para o qual o colaborador foi cedido/requisitado não informado"),
              "037");
    if (vazio("onusCessaoRequisicao"))
      AddErro(QStringLiteral("onusCessaoRequisicao"), s("Ônus da cessão/requisição não informado"), "038");
  } else if (motivo == u"21") {
    if (vazio("observacao"))
      AddErro(QStringLiteral("observacao"), s("Observação obrigatória para este tipo de afastamento"), "020");
  } else if (motivo == u"24") {
    if (vazio("cnpjSindicato"))
      AddErro(QStringLiteral("cnpjSindicato"),
              s("CNPJ do Sindicato para o qual o colaborador foi cedido/requisitado não informado"), "039");
    if (vazio("onusRemuneracao"))
      AddErro(QStringLiteral("onusRemuneracao"), s("Ônus da remuneração não informado"), "040");
  } else if ((motivo == u"01" || motivo == u"03" || motivo == u"35") &&
             GetNumero(QStringLiteral("qtdAtestados")) <= 0) {
    AddCritica(QStringLiteral("qtdAtestados"), s("Atestado(s) médico(s) não informado(s)"), "022");
  }

  const bool rescisao = GetTexto(QStringLiteral("caracteristica")) == u"R";
  const TRegraCategoria regra = regraCategoria(motivo, categoria, rescisao);
  if (!regra.codigo.isEmpty())
    AddErro(QStringLiteral("codCategoriaColaborador"), regra.mensagem, regra.codigo);

  if (!dataNula("dataInicial")) {
    const rtl::TDateTime inicio = data("dataInicial");
    const db::ResultSet agora = core::getConnection().Query(QStringLiteral("select localtimestamp(0)"));
    const rtl::TDateTime servidor = agora.rows.at(0).at(0).toDateTime();
    if (motivo != u"15" && GetData(QStringLiteral("dataInicial")) > servidor)
      AddCritica(QStringLiteral("dataInicial"),
                 s("Data inicial superior à data atual. O registro só será enviado ao eSocial no dia ") +
                     rtl::DateToStr(inicio),
                 "023");
    if (motivo == u"15" && dias(rtl::DateOf(servidor), inicio) > 60)
      AddErro(QStringLiteral("dataInicial"),
              s("Data inicial não pode ser maior que 60 dias a partir da data atual, para este tipo de "
                "afastamento"),
              "024");
  }

  auto exclusivos = [&](const char* cnpj, const char* onus, const char* codigoCnpj, const char* mensagemCnpj,
                        const char* codigoOnus, const char* mensagemOnus) {
    if (vazio(cnpj) != vazio(onus)) {
      if (vazio(cnpj))
        AddErro(s(cnpj), s(mensagemCnpj), s(codigoCnpj));
      else
        AddErro(s(onus), s(mensagemOnus), s(codigoOnus));
    }
  };
  auto cnpjs = [&](const char* campo, const char* codigoEmpregador, const char* mensagemEmpregador,
                   const char* codigoEstabelecimento, const char* mensagemEstabelecimento) {
    if (!CampoValido(s(campo)) || vazio(campo)) return;
    if (GetTexto(s(campo)) == CNPJEmpregador) AddErro(s(campo), s(mensagemEmpregador), s(codigoEmpregador));
    if (existeRegistro(QStringLiteral("estabelecimentos"),
                       QStringLiteral("t.numInscricao = :numero and t.esocial_status = 15"),
                       {{QStringLiteral("numero"), GetTexto(s(campo))}}))
      AddErro(s(campo), s(mensagemEstabelecimento), s(codigoEstabelecimento));
  };
  cnpjs(
      "cnpjCessaoRequisicao", "025",
      "CNPJ do órgão para o qual o colaborador foi cedido deve ser diferente do empregador atual", "026",
      "CNPJ do órgão para o qual o colaborador foi cedido deve ser diferente dos estabelecimentos informados "
      "através do evento S-1005");
  exclusivos("cnpjCessaoRequisicao", "onusCessaoRequisicao", "027",
             "CNPJ do órgão para o qual o colaborador foi cedido não informado", "028",
             "Ônus da cessão/requisição não informado");
  cnpjs("cnpjSindicato", "029",
        "CNPJ do Sindicato no qual o colaborador exercerá o mandato deve ser diferente do empregador atual",
        "030",
        "CNPJ do Sindicato no qual o colaborador exerverá o mandato deve ser diferente dos estabelecimentos "
        "informados através do evento S-1005");
  exclusivos("cnpjSindicato", "onusRemuneracao", "031",
             "CNPJ do Sindicato no qual o colaborador exercerá o mandato não informado", "032",
             "Ônus da remuneração não informado");

  const QString origem = QStringLiteral("origemRetificacao");
  if (CampoValido(origem) && !GetTexto(origem).isEmpty() && GetTexto(origem) != u"1") {
    if (vazio("tipoProcessoRetificacao"))
      AddErro(QStringLiteral("tipoProcessoRetificacao"), s("Tipo do processo da retificação não informado"),
              "033");
    if (GetNumero(QStringLiteral("IDProcessoRetificacao")) <= 0)
      AddErro(QStringLiteral("IDProcessoRetificacao"), s("Processo da retificação não informado"), "034");
  }
  if (!dataNula("dataFinal") && !dataNula("dataInicial") && data("dataFinal") < data("dataInicial"))
    AddErro(QStringLiteral("datafinal"), s("Data final deve ser igual ou posterior a data inícial"), "035");
}

}  // namespace kelpo::ui
