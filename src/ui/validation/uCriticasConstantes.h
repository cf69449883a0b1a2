// Declarations shared by the register validators: message kinds, how a
// field's emptiness is judged, the validation kinds and the identifier texts
// the validators answer with.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::ui {

enum TCriticaTipo { ctErro, ctAdvertencia, ctCritica };
// Set of TCriticaTipo as bits 1, 2, 4.
using TCriticaTipoSet = int;
inline constexpr TCriticaTipoSet bitCritica(TCriticaTipo t) {
  return 1 << int(t);
}
inline constexpr TCriticaTipoSet ctTodos = 1 | 2 | 4;

enum TCriticaCampo { ccTexto, ccData, ccHora, ccValor };

enum TValidacaoTipo { vtCadastro = 0, vtESocial = 1, vtTodos = 2 };

// A named check registered on a validator.
using TCriticaValidacao = std::function<bool()>;
// Receives one message: name (its code), text and reference.
using TAddCriticaEvent =
    std::function<void(const QString& pItemName, const QString& pItemMessage, const QString& pItemReference)>;

inline const QString ID_CRITICA_AUTONOMO = QStringLiteral("Cadastro de autônomos");
inline const QString ID_CRITICA_PESSOA = QStringLiteral("Cadastro base de pessoas");
inline const QString ID_CRITICA_PROFISSIONAL = QStringLiteral("Cadastro base de profissionais");
inline const QString ID_CRITICA_REMUNERADO = QStringLiteral("Cadastro base de remunerados");
inline const QString ID_CRITICA_ESTAGIARIO = QStringLiteral("Cadastro de estagiários");
inline const QString ID_CRITICA_SOCIODIRETOR = QStringLiteral("Cadastro de sócios e diretores");
inline const QString ID_CRITICA_CANDIDATOFUNCIONARIO = QStringLiteral("Cadastro de candidatos a funcionário");
inline const QString ID_CRITICA_FUNCIONARIO = QStringLiteral("Cadastro de funcionários");
inline const QString ID_CRITICA_COLABORADOR = QStringLiteral("Cadastro de colaboradores");
inline const QString ID_CRITICA_TERCEIRO = QStringLiteral("Cadastro de terceiros");
inline const QString ID_CRITICA_CANDIDATOESTAGIARIO = QStringLiteral("Cadastro de candidatos a estagiário");
inline const QString ID_CRITICA_REMUNERADOPUBLICO = QStringLiteral("Cadastro de remunerados públicos");
inline const QString ID_CRITICA_ESTATUTARIO = QStringLiteral("Cadastro de servidores/estatutários");
inline const QString ID_CRITICA_SERVIDORAPOSENTADO = QStringLiteral("Cadastro de servidores aposentados");
inline const QString ID_CRITICA_PENSIONISTA = QStringLiteral("Cadastro de pensionistas");
inline const QString ID_CRITICA_CANDIDATOESTATUTARIO = QStringLiteral("Cadastro de candidatos a estatutário");
inline const QString ID_CRITICA_CARGO = QStringLiteral("Cadastro de cargos");
inline const QString ID_CRITICA_CESSAO = QStringLiteral("Cadastro de cessões / exercícios em outros órgãos");
inline const QString ID_CRITICA_CESSACAO =
    QStringLiteral("Cadastro de cessações de benefícios do Regime Próprio");
inline const QString ID_CRITICA_REATIVACAO =
    QStringLiteral("Cadastro de reativações de benefícios do Regime Próprio");
inline const QString ID_CRITICA_CARREIRAPUBLICA = QStringLiteral("Cadastro de Carreira Pública");
inline const QString ID_CRITICA_FUNCAO = QStringLiteral("Cadastro de funções");
inline const QString ID_CRITICA_HIERARQUIA = QStringLiteral("Cadastro de hierarquias");
inline const QString ID_CRITICA_HORARIOTRABALHO = QStringLiteral("Cadastro de horários de trabalho");
inline const QString ID_CRITICA_DEPARTAMENTO = QStringLiteral("Cadastro de departamentos");
inline const QString ID_CRITICA_LOTACAO_TRIBUTARIA = QStringLiteral("Cadastro de lotações tributárias");
inline const QString ID_CRITICA_EVENTO = QStringLiteral("Cadastro de eventos");
inline const QString ID_CRITICA_ESTABELECIMENTO = QStringLiteral("Cadastro de estabelecimentos");
inline const QString ID_CRITICA_PROCESSOADMINISTRATIVOJUDICIAL =
    QStringLiteral("Cadastro de processos judiciais");
inline const QString ID_CRITICA_PRE_ADMISSAO = QStringLiteral("Cadastro de pré-admissao");
inline const QString ID_CRITICA_AVISPREVIO_DEMISSIONAL =
    QStringLiteral("Lançamento de aviso prédio demissional");
inline const QString ID_CRITICA_AFASTAMENTO_TEMPORARIO =
    QStringLiteral("Afastamento temporário do colaborador");
inline const QString ID_CRITICA_CONVOCACAO_TRAB_INTERMITENTE =
    QStringLiteral("Convocação para o trabalho intermitente");
inline const QString ID_CRITICA_INFO_COMPLEMENTAR_PERIODICO =
    QStringLiteral("Cadastro de informações complementares de evento periódico");
inline const QString ID_CRITICA_AMBIENTE_TRABALHO = QStringLiteral("Cadastro de ambientes de trabalho");

}  // namespace kelpo::ui
